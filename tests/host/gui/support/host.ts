// Starts the real host program and talks to it over its test line protocol.
import { spawn, execFile, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { afterAll, beforeAll } from 'vitest';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import type { ServiceAddresses } from '../../../../e2e/support/serviceAddresses.ts';

export const hostProgram = fileURLToPath(new URL('../../../../.build/host/yanzhou', import.meta.url));

/** A home folder of its own, with the XDG folders inside it. */
export function isolatedHome(): { home: string; env: Record<string, string>; remove(): void } {
  const home = mkdtempSync(join(tmpdir(), 'yanzhou-home-'));
  return {
    home,
    env: {
      HOME: home,
      XDG_DATA_HOME: join(home, '.local/share'),
      XDG_CONFIG_HOME: join(home, '.config'),
      XDG_CACHE_HOME: join(home, '.cache'),
      XDG_RUNTIME_DIR: join(home, 'run'),
    },
    // WebKit's helper processes may still be writing their caches for a moment after the host
    // ends; a temporary folder left behind then is harmless.
    remove: () => {
      try {
        rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
      } catch {
        /* left for the system's temporary-file cleaning */
      }
    },
  };
}

type Reply = { id: number; result?: unknown; error?: string };

/**
 * Keeps the page's uncaught errors on the page from its load on, so that a test that fails can say
 * what broke (a render error leaves a blank page and nothing else to see).
 */
const recordPageErrors = `
  if (!window.__uncaught) {
    window.__uncaught = [];
    // WebKit's stack carries no message: both are kept.
    const text = (error) => (error instanceof Error ? error + '\\n' + error.stack : String(error));
    addEventListener('error', (event) => window.__uncaught.push(event.error ? text(event.error) : event.message));
    addEventListener('unhandledrejection', (event) => window.__uncaught.push('unhandled rejection: ' + text(event.reason)));
  }
  return null;`;

export class Host {
  readonly output: string[] = [];
  readonly exited: Promise<number | null>;
  private nextId = 1;
  private pending = new Map<number, (reply: Reply) => void>();
  private loadWaiters: Array<() => void> = [];
  private loads = 0;

  private constructor(private readonly child: ChildProcess) {
    this.exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
    // A request the program can no longer answer fails instead of waiting for the test's time-out.
    void this.exited.then((code) => {
      for (const settle of this.pending.values()) settle({ id: 0, error: `host exited (${code})` });
      this.pending.clear();
    });
    createInterface({ input: child.stdout! }).on('line', (line) => this.onLine(line));
    createInterface({ input: child.stderr! }).on('line', (line) => this.output.push(line));
  }

  /**
   * Starts the program (the build's, unless `program` names a copy) and waits for its first page load.
   * `services` are the test's own stand-ins, which the page and the updater reach in place of the
   * built addresses.
   */
  static async start(
    options: { env?: Record<string, string>; args?: string[]; program?: string; services?: ServiceAddresses } = {},
  ): Promise<Host> {
    const services = options.services && { SHELL_TEST_SERVICE_ADDRESSES: JSON.stringify(options.services) };
    const child = spawn(options.program ?? hostProgram, options.args ?? [], {
      env: { ...process.env, ...options.env, ...services, SHELL_TEST_DRIVER: '1' },
      stdio: ['pipe', 'pipe', 'pipe'],
    });
    const host = new Host(child);
    await Promise.race([
      host.nextLoad(0),
      host.exited.then((code) => {
        throw new Error(`host exited (${code}) before the page loaded:\n${host.output.join('\n')}`);
      }),
    ]);
    return host;
  }

  /** Resolves once the page has loaded more than `seen` times. */
  nextLoad(seen = this.loads): Promise<void> {
    if (this.loads > seen) return Promise.resolve();
    return new Promise((resolve) => this.loadWaiters.push(() => this.loads > seen && resolve()));
  }

  get pid(): number {
    return this.child.pid ?? 0;
  }

  get loadCount(): number {
    return this.loads;
  }

  /** Runs the body of an async function in the page's top frame and returns its JSON result. */
  eval<T = unknown>(body: string): Promise<T> {
    return this.request({ eval: body }) as Promise<T>;
  }

  /** What a failing test reports of the page: whether it went blank, and its uncaught errors. */
  async describePage(): Promise<string> {
    try {
      const { blank, errors } = await this.eval<{ blank: boolean; errors: string[] }>(
        `return { blank: !document.getElementById('root')?.childElementCount, errors: window.__uncaught ?? [] };`,
      );
      return [blank ? 'the page is blank' : 'the page shows its screens', ...errors.map((error) => `uncaught: ${error}`)].join('\n');
    } catch (error) {
      return `the page cannot be read: ${error}`;
    }
  }

  screenshot(path: string): Promise<unknown> {
    return this.request({ screenshot: path });
  }

  resize(width: number, height: number): Promise<unknown> {
    return this.request({ resize: [width, height] });
  }

  /** A step of the input method that the driver sets on the web view: a preedit, or a commit (which may be empty). */
  ime(step: { preedit: string } | { commit: string }): Promise<unknown> {
    return this.request({ ime: step });
  }

  geometry(): Promise<{ x: number; y: number; width: number; height: number; xid: number }> {
    return this.request({ geometry: true }) as Promise<{ x: number; y: number; width: number; height: number; xid: number }>;
  }

  /** Ends the program and waits for it; one that does not end within 10 s is killed. */
  async stop(): Promise<void> {
    if (this.child.exitCode === null) this.child.kill('SIGTERM');
    const kill = setTimeout(() => this.child.kill('SIGKILL'), 10_000);
    await this.exited;
    clearTimeout(kill);
  }

  private request(body: object): Promise<unknown> {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      if (this.child.exitCode !== null || this.child.signalCode !== null) {
        reject(new Error(`host exited (${this.child.exitCode ?? this.child.signalCode})`));
        return;
      }
      this.pending.set(id, (reply) => (reply.error !== undefined ? reject(new Error(reply.error)) : resolve(reply.result)));
      this.child.stdin!.write(JSON.stringify({ id, ...body }) + '\n');
    });
  }

  private onLine(line: string): void {
    if (!line.startsWith('@@driver ')) {
      this.output.push(line);
      return;
    }
    const message = JSON.parse(line.slice('@@driver '.length));
    if (message.event === 'load') {
      this.loads++;
      // A page that unloads again at once has nothing to report.
      this.eval(recordPageErrors).catch(() => {});
      this.loadWaiters.forEach((wake) => wake());
      return;
    }
    const settle = this.pending.get(message.id);
    this.pending.delete(message.id);
    settle?.(message);
  }
}

/**
 * One program on a home of its own for the tests of a file or describe block: started before the
 * first of them (after the hooks registered earlier) and stopped after the last.
 */
export function hostForTests(options: { env?: Record<string, string> } = {}): { readonly host: Host; readonly home: string } {
  const home = isolatedHome();
  let host: Host | undefined;
  beforeAll(async () => {
    host = await Host.start({ env: { ...home.env, ...options.env } });
  });
  afterAll(async () => {
    await host?.stop();
    home.remove();
  });
  return {
    get host() {
      if (!host) throw new Error('the host starts before the first test');
      return host;
    },
    home: home.home,
  };
}

export type Launch = { code: number | null; stdout: string; stderr: string };

// Starts the program again with the same home, as the desktop does for a link; one that has
// not ended after 20 s is killed (its code is then null).
export function launchAgain(env: Record<string, string>, args: string[]): Promise<Launch> {
  return new Promise((resolve) => {
    const child = spawn(hostProgram, args, { env: { ...process.env, ...env } });
    let stdout = '';
    let stderr = '';
    child.stdout.on('data', (chunk) => (stdout += chunk));
    child.stderr.on('data', (chunk) => (stderr += chunk));
    const timer = setTimeout(() => child.kill('SIGKILL'), 20_000);
    child.on('exit', (code) => {
      clearTimeout(timer);
      resolve({ code, stdout, stderr });
    });
  });
}

const run = promisify(execFile);

/** Runs xdotool against the display the tests run in. */
export async function xdotool(...args: string[]): Promise<string> {
  return (await run('xdotool', args)).stdout;
}

export async function command(program: string, ...args: string[]): Promise<string> {
  return (await run(program, args)).stdout;
}

export const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** Asks `check` until it gives something truthy, and returns that; one that never does fails after `timeout` ms. */
export async function waitFor<T>(check: () => T | Promise<T>, what: string, timeout = 30_000): Promise<T> {
  const end = Date.now() + timeout;
  for (;;) {
    const result = await check();
    if (result) return result;
    if (Date.now() > end) throw new Error(`never happened: ${what}`);
    await sleep(50);
  }
}

/**
 * Copies `text` with a real Ctrl+C, as if another program had put it on the clipboard: the page's
 * next copy offers it instead of the selection. A real Ctrl+V then pastes it.
 */
export async function copyAsAnotherProgram(host: Host, text: string): Promise<void> {
  await host.eval(`
    window.addEventListener('copy', (event) => {
      event.clipboardData.setData('text/plain', ${JSON.stringify(text)});
      event.preventDefault();
      event.stopImmediatePropagation();
    }, { capture: true, once: true });
    return null;`);
  await xdotool('key', 'ctrl+c');
}
