import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { waitFor } from './testing/waiting';

type Handler = (event: unknown) => void;

// A stand-in host that records commands and lets the test fire the before-exit event.
function installHost() {
  const handlers = new Map<number, Handler>();
  const commands: string[] = [];
  let next = 1;
  window.__SHELL__ = {};
  window.__SHELL_INTERNALS__ = {
    invoke: vi.fn(async (command: string, args?: ShellInvokeArgs) => {
      commands.push(command);
      if (command === 'plugin:event|listen') {
        expect((args as { event: string }).event).toBe('shell://before-exit');
        return 1;
      }
      return null;
    }) as ShellInternals['invoke'],
    transformCallback: vi.fn((callback?: Handler) => {
      handlers.set(next, callback!);
      return next++;
    }) as ShellInternals['transformCallback'],
    unregisterCallback: vi.fn(),
  };
  return {
    commands,
    fire: () => [...handlers.values()].forEach((handler) => handler({ event: 'shell://before-exit', id: 1, payload: { reason: 'close' } })),
  };
}

describe('BeforeExit', () => {
  beforeEach(() => vi.resetModules());
  afterEach(() => {
    delete window.__SHELL__;
    delete window.__SHELL_INTERNALS__;
  });

  it('answers the host only after every saver has finished, failing ones included', async () => {
    const host = installHost();
    const { BeforeExit } = await import('./beforeExit');
    const order: string[] = [];
    BeforeExit.register(async () => {
      await new Promise((r) => setTimeout(r, 20));
      order.push('chapter saved');
    });
    BeforeExit.register(() => {
      throw new Error('disk full');
    });
    const unregister = BeforeExit.register(() => void order.push('removed saver ran'));
    unregister();
    BeforeExit.install();
    BeforeExit.install();
    await waitFor(() => expect(host.commands).toEqual(['plugin:event|listen']));

    host.fire();
    await waitFor(() => expect(host.commands).toContain('plugin:app|exit_ready'));
    expect(order).toEqual(['chapter saved']);
  });

  it('does nothing in a plain browser', async () => {
    const { BeforeExit } = await import('./beforeExit');
    expect(() => BeforeExit.install()).not.toThrow();
  });
});
