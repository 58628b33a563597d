// Starts a host program with its test line protocol (SHELL_TEST_DRIVER=1) in a home folder of its
// own, and talks to it: page loads, script evaluation and the window's X id.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

/**
 * `home` keeps the program's data for a later start (the caller removes it); without it the home
 * is a temporary folder that `stop` removes.
 */
export async function startHost(program, { home: keptHome } = {}) {
  const home = keptHome ?? mkdtempSync(join(tmpdir(), 'yanzhou-bench-home-'));
  const child = spawn(program, [], {
    env: {
      ...process.env,
      SHELL_TEST_DRIVER: '1',
      HOME: home,
      XDG_DATA_HOME: join(home, '.local/share'),
      XDG_CONFIG_HOME: join(home, '.config'),
      XDG_CACHE_HOME: join(home, '.cache'),
      XDG_RUNTIME_DIR: join(home, 'run'),
    },
    stdio: ['pipe', 'pipe', 'inherit'],
    // Its own process group, so that stopping it also ends WebKit's helper processes.
    detached: true,
  });
  const exited = new Promise((resolve) => child.on('exit', resolve));
  const replies = new Map();
  // A request the program can no longer answer fails instead of waiting for ever.
  exited.then((code) => {
    for (const settle of replies.values()) settle({ error: `${program} exited (${code})` });
    replies.clear();
  });
  let loads = 0;
  let onLoad = () => {};
  createInterface({ input: child.stdout }).on('line', (line) => {
    if (!line.startsWith('@@driver ')) return;
    const message = JSON.parse(line.slice('@@driver '.length));
    if (message.event === 'load') {
      loads++;
      onLoad();
    } else {
      replies.get(message.id)?.(message);
      replies.delete(message.id);
    }
  });

  /** Resolves once the page has loaded more than `seen` times. */
  const loaded = (seen) =>
    new Promise((resolve, reject) => {
      onLoad = () => loads > seen && resolve();
      onLoad();
      exited.then((code) => reject(new Error(`${program} exited (${code})`)));
    });

  let nextId = 1;
  const request = (body) =>
    new Promise((resolve, reject) => {
      const id = nextId++;
      replies.set(id, (reply) => (reply.error !== undefined ? reject(new Error(reply.error)) : resolve(reply.result)));
      child.stdin.write(JSON.stringify({ id, ...body }) + '\n');
    });

  await loaded(0);
  return {
    /** Resolves to the program's exit code once it has ended. */
    exited,
    /** Calls the self-contained function `fn` with `arg` in the page and returns its JSON result. */
    call: (fn, arg) => request({ eval: `return await (${fn})(${JSON.stringify(arg)});` }),
    /** Reloads the page and waits for the load. */
    async reload() {
      const seen = loads;
      await request({ eval: 'setTimeout(() => location.reload(), 0); return null;' });
      await loaded(seen);
    },
    async xid() {
      return String((await request({ geometry: true })).xid);
    },
    async stop() {
      try {
        process.kill(-child.pid, 'SIGTERM');
      } catch {}
      await exited;
      if (keptHome) return;
      try {
        rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
      } catch {
        // WebKit's helper processes may still be writing their caches; the folder is temporary.
      }
    },
  };
}
