// A stand-in for the desktop host in unit tests: `__SHELL__` and a command bridge that answers
// through the test's function and keeps the page callbacks, so a test can call them as the host
// would (events, channel messages).
import { vi } from 'vitest';

export type Answer = (command: string, args: ShellInvokeArgs | undefined, options: ShellInvokeOptions | undefined) => unknown;

export interface FakeHost {
  /** The bridge's `invoke`, with every call it received. */
  invoke: ReturnType<typeof vi.fn<(command: string, args?: ShellInvokeArgs, options?: ShellInvokeOptions) => Promise<unknown>>>;
  /** Calls the page callback registered under `id`, as the host does. */
  call(id: number, payload: unknown): void;
  /** Ids of the callbacks still registered. */
  registered(): number[];
}

// Key presses, counted as the host's page script counts them: before the page's own listeners.
let keyPresses = 0;
const countKeyPress = () => keyPresses++;

/** Installs the host; `answer` may return a value, a promise, or throw (a refused command). */
export function installFakeHost(answer: Answer = () => null): FakeHost {
  keyPresses = 0;
  window.addEventListener('keydown', countKeyPress, true);
  const callbacks = new Map<number, (payload: unknown) => void>();
  let nextId = 1;
  const invoke: FakeHost['invoke'] = vi.fn(async (command: string, args?: ShellInvokeArgs, options?: ShellInvokeOptions) =>
    answer(command, args, options),
  );
  window.__SHELL__ = {};
  window.__SHELL_INTERNALS__ = {
    invoke: invoke as ShellInternals['invoke'],
    transformCallback: (callback) => {
      callbacks.set(nextId, callback as (payload: unknown) => void);
      return nextId++;
    },
    unregisterCallback: (id) => void callbacks.delete(id),
    keyPressesHandled: () => keyPresses,
  };
  return {
    invoke,
    call: (id, payload) => callbacks.get(id)?.(payload),
    registered: () => [...callbacks.keys()],
  };
}

/** Back to a plain browser. */
export function removeFakeHost(): void {
  window.removeEventListener('keydown', countKeyPress, true);
  delete window.__SHELL__;
  delete window.__SHELL_INTERNALS__;
}
