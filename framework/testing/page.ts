// A fresh page for each test of a page script: a same-document iframe gives the script its own
// window (globals, listeners, timers) and a stand-in for the host bridge that records every
// command the script sends.
import { readFileSync } from 'node:fs';
import { afterEach } from 'vitest';

export type Args = Record<string, unknown>;
type Answer = (args: Args) => unknown;

export interface Invocation {
  cmd: string;
  args: Args;
}

export interface Page {
  window: Window & typeof globalThis;
  document: Document;
  invocations: Invocation[];
  /** What the page wrote to its console, one entry per call: level, then the arguments. */
  logs: unknown[][];
  /** The commands sent so far, in order. */
  commands(): string[];
  /** Sets what a command resolves with; a function is called with the command's arguments. */
  answer(cmd: string, answer: unknown): void;
  /** Delivers a window event to the callbacks the script registered for it. */
  emit(event: string, payload?: unknown): void;
  /** Evaluates a script file in the page, after passing its text through `edit`. */
  run(file: string, edit?: (text: string) => string): void;
}

const openPages: Array<() => void> = [];
afterEach(() => {
  for (const close of openPages.splice(0)) close();
});

export function openPage({ body = '', shell = true } = {}): Page {
  const frame = document.createElement('iframe');
  document.body.append(frame);
  let open = true;
  openPages.push(() => {
    open = false;
    frame.remove();
  });
  const win = frame.contentWindow as Window & typeof globalThis;
  const doc = win.document;
  doc.head.innerHTML = '<base href="app://localhost/">';
  doc.body.innerHTML = body;

  // Page timers go through the test's timers, so vi.useFakeTimers() controls them too; a closed
  // page's timers never fire.
  Object.assign(win, {
    setTimeout: (handler: () => void, ms?: number) => setTimeout(() => open && handler(), ms),
    clearTimeout: (id?: ReturnType<typeof setTimeout>) => clearTimeout(id),
  });

  const logs: unknown[][] = [];
  const record =
    (level: string) =>
    (...args: unknown[]) =>
      logs.push([level, ...args]);
  Object.assign(win, { console: { log: record('log'), warn: record('warn'), error: record('error') } });

  const invocations: Invocation[] = [];
  const answers = new Map<string, unknown>();
  const callbacks = new Map<number, (event: unknown) => void>();
  Object.assign(win, {
    __SHELL_INTERNALS__: {
      invoke(cmd: string, args: Args = {}) {
        invocations.push({ cmd, args });
        const answer = answers.get(cmd);
        return Promise.resolve(typeof answer === 'function' ? (answer as Answer)(args) : (answer ?? null));
      },
      transformCallback(fn: (event: unknown) => void) {
        const id = callbacks.size + 1;
        callbacks.set(id, fn);
        return id;
      },
    },
  });
  if (shell) Object.assign(win, { __SHELL__: {} });

  return {
    window: win,
    document: doc,
    invocations,
    logs,
    commands: () => invocations.map((invocation) => invocation.cmd),
    answer: (cmd, answer) => answers.set(cmd, answer),
    emit(event, payload = null) {
      for (const { cmd, args } of invocations) {
        if (cmd !== 'plugin:event|listen' || args.event !== event) continue;
        const id = args.handler as number;
        callbacks.get(id)?.({ event, id, payload });
      }
    },
    run(file, edit = (text) => text) {
      win.eval(edit(readFileSync(file, 'utf8')));
    },
  };
}
