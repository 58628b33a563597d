import { connect } from 'node:net';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Host, hostProgram, isolatedHome, launchAgain, sleep, waitFor, type Launch } from './support/host.ts';
import { until } from './support/shelf.ts';

const listenForLinks = `
  window.__links = [];
  await window.__SHELL_INTERNALS__.invoke('plugin:event|listen', {
    event: 'deep-link://new-url',
    target: { kind: 'Any' },
    handler: window.__SHELL_INTERNALS__.transformCallback((e) => window.__links.push(e.payload)),
  });
  return null;`;

/** The links the page has been given, once there are `count` of them. */
const linksOnceThere = (host: Host, count: number) => until<string[][]>(host, `return window.__links.length >= ${count} && window.__links;`);

describe('a second launch', () => {
  const home = isolatedHome();
  let host: Host;
  const link = 'quarn://social?redirectUrl=https%3A%2F%2Fexample.com%2Fcb%3Fcode%3D1';
  const socketPath = join(home.env.XDG_RUNTIME_DIR, 'com.yanzhou.writer-sic');

  beforeAll(async () => {
    host = await Host.start({ env: home.env });
    await host.eval(listenForLinks);
  });
  afterAll(async () => {
    await host.stop();
    home.remove();
  });

  it('hands one link to the running instance, which delivers it once and keeps it', async () => {
    const second = await launchAgain(home.env, [link]);
    expect(second).toMatchObject({ code: 0, stdout: '' });
    expect(await linksOnceThere(host, 1)).toEqual([[link]]);
    expect(await host.eval(`return await window.__SHELL_INTERNALS__.invoke('plugin:deep-link|get_current')`)).toEqual([link]);
    expect(host.output.join('\n')).toContain(
      `a new app instance was opened with ["${hostProgram}", "quarn://social?[redacted]"] and the deep link event was already triggered`,
    );
  });

  it('delivers a link that holds a bar or an upper-case scheme whole, and never prints its token', async () => {
    await host.eval('window.__links.length = 0; return null;');
    const links = ['quarn://login?x=1|token=S3cret', 'QUARN://login?token=S3cret', ' quarn://login?token=S3cret'];
    for (const link of links) expect((await launchAgain(home.env, [link])).code).toBe(0);
    // Launches are handed over in turn: once a last link has come, the one before it would have too.
    expect((await launchAgain(home.env, [link])).code).toBe(0);
    // The link with a leading blank is no link, but its query is still kept out of the console.
    expect(await linksOnceThere(host, 3)).toEqual([[links[0]], [links[1]], [link]]);
    expect(host.output.join('\n')).toContain('"quarn://login?[redacted]"');
    expect(host.output.join('\n')).not.toContain('S3cret');
  });

  it('prints no part of a link after its host, whatever shape or escaping carries the token', async () => {
    await host.eval('window.__links.length = 0; return null;');
    const links = ['quarn://login/token=S3cret', 'quarn://login;token=S3cret', 'quarn:%2F%2Flogin%3Ftoken%3DS3cret'];
    for (const link of links) expect((await launchAgain(home.env, [link])).code).toBe(0);
    // Launches are handed over in turn: once the last has been delivered, the console has all three lines.
    expect(await linksOnceThere(host, 3)).toEqual(links.map((link) => [link]));
    const output = host.output.join('\n');
    expect(output).not.toContain('S3cret');
    expect(output).toContain(`a new app instance was opened with ["${hostProgram}", "quarn://login?[redacted]"]`);
  });

  it.each([
    ['no argument', []],
    ['two arguments', ['quarn://a', 'quarn://b']],
    ['another scheme', ['https://example.com/']],
    ['a plain path', ['/tmp/chapter.txt']],
  ])('with %s delivers no link and ends with 0', async (_, args) => {
    await host.eval('window.__links.length = 0; return null;');
    const second = await launchAgain(home.env, args);
    expect(second.code).toBe(0);
    // Launches are handed over in turn: once a later link has come, this launch's would have too.
    expect((await launchAgain(home.env, [link])).code).toBe(0);
    expect(await linksOnceThere(host, 1)).toEqual([[link]]);
  });

  it('closes connections that send nothing, and still takes a launch while they are open', async () => {
    // Each is closed by the host, or refused while the host's queue of new connections is full.
    let connected = 0;
    const closed = Promise.all(
      Array.from({ length: 100 }, () => new Promise((resolve) => {
        const socket = connect(socketPath, () => connected++);
        socket.on('error', () => {});
        socket.on('close', resolve);
      })),
    );
    await waitFor(() => connected > 10, 'more than ten connections open');
    await host.eval('window.__links.length = 0; return null;');
    expect((await launchAgain(home.env, [link])).code).toBe(0);
    // The host closes an idle connection after 2 s; the bound only keeps a failure from hanging.
    expect(await Promise.race([closed.then(() => 'all closed'), sleep(30_000).then(() => 'still open')])).toBe('all closed');
    expect(await linksOnceThere(host, 1)).toEqual([[link]]);
  });

  it('keeps a launch from waiting long on a stopped instance, which later delivers the link once', async () => {
    await host.eval('window.__links.length = 0; return null;');
    process.kill(host.pid, 'SIGSTOP');
    let second: Launch;
    try {
      second = await launchAgain(home.env, [link]);
    } finally {
      process.kill(host.pid, 'SIGCONT');
    }
    // Neither handed over nor a second writer on the profile.
    expect(second.code).toBe(1);
    expect(second.stderr).toContain('is already running');
    expect(await linksOnceThere(host, 1)).toEqual([[link]]);
  });
});

describe('the single-instance guard', () => {
  it('passes to the next start after the first is killed, and to the new run after a restart', async () => {
    const home = isolatedHome();
    try {
      const first = await Host.start({ env: home.env });
      process.kill(first.pid, 'SIGKILL');
      await first.exited;

      const next = await Host.start({ env: home.env });
      const loads = next.loadCount;
      // Asked after this eval has answered: the restart replaces the process at once.
      await next.eval(`setTimeout(() => window.__SHELL_INTERNALS__.invoke('plugin:process|restart'), 100); return null;`);
      await next.nextLoad(loads);

      // Exactly one instance runs: a later launch is handed to the restarted program.
      await next.eval(listenForLinks);
      expect((await launchAgain(home.env, ['quarn://after-restart'])).code).toBe(0);
      expect(await linksOnceThere(next, 1)).toEqual([['quarn://after-restart']]);
      await next.stop();
    } finally {
      home.remove();
    }
  });

  it('lets the page save before a restart replaces it', async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      const loads = host.loadCount;
      await host.eval(`
        const internals = window.__SHELL_INTERNALS__;
        await internals.invoke('plugin:event|listen', {
          event: 'shell://before-exit',
          target: { kind: 'Any' },
          handler: internals.transformCallback((e) => localStorage.setItem('saved-before', e.payload.reason)),
        });
        internals.invoke('plugin:process|restart');
        return null;`);
      await host.nextLoad(loads);
      expect(await host.eval(`return localStorage.getItem('saved-before')`)).toBe('restart');
      await host.stop();
    } finally {
      home.remove();
    }
  });
});

describe('one profile', () => {
  it('is never opened by a second instance, even one with a runtime folder of its own', async () => {
    const home = isolatedHome();
    try {
      const first = await Host.start({ env: home.env });
      const second = await launchAgain({ ...home.env, XDG_RUNTIME_DIR: join(home.home, 'other-run') }, ['quarn://x']);
      expect(second.code).toBe(1);
      expect(second.stderr).toMatch(/is already running: another instance holds .*com\.yanzhou\.writer\/instance\.lock/);
      expect(await first.eval('return 1 + 1')).toBe(2);

      // Once the first has ended, the profile is free again.
      await first.stop();
      const next = await Host.start({ env: { ...home.env, XDG_RUNTIME_DIR: join(home.home, 'other-run') } });
      await next.stop();
    } finally {
      home.remove();
    }
  });
});
