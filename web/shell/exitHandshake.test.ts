import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost, removeFakeHost, type FakeHost } from './testing/fakeHost';
import { waitFor } from '../foundation/testing/waiting';

type Answer = 'goOn' | 'stay';

/** The page's commands to the host, in order, leaving out its listening. */
const commands = (host: FakeHost) => host.invoke.mock.calls.map(([command]) => command).filter((command) => command !== 'plugin:event|listen');
/** Its answers to a request to save, leaving out its word that it is still at work. */
const answers = (host: FakeHost) => commands(host).filter((command) => command !== 'plugin:app|exit_pending');

/** Installs the page's side on a stand-in host; `ask` answers the question asked when text is not stored. */
async function installed(ask: Answer | 'never' = 'never') {
  const host = installFakeHost((command) => (command === 'plugin:event|listen' ? 1 : null));
  const { installExitHandshake } = await import('./exitHandshake');
  const { BeforeExit } = await import('../foundation/beforeExit');
  const { reportDatabaseStatus } = await import('../data/databaseStatus');
  const asked = vi.fn((goOn: () => void, stay: () => void) => {
    if (ask !== 'never') (ask === 'goOn' ? goOn : stay)();
  });
  installExitHandshake(asked);
  installExitHandshake(asked);
  const listening = await waitFor(() => {
    const calls = host.invoke.mock.calls.filter(([command]) => command === 'plugin:event|listen');
    expect(calls.map(([, args]) => (args as { event: string }).event)).toEqual(['shell://before-exit']);
    return calls[0];
  });
  const handler = (listening[1] as { handler: number }).handler;
  const exit = (keys = 0) => host.call(handler, { event: 'shell://before-exit', id: 1, payload: { reason: 'close', keys } });
  return { host, BeforeExit, reportDatabaseStatus, asked, exit };
}

const pressKey = () => window.dispatchEvent(new KeyboardEvent('keydown', { key: 'a' }));

describe('the exit handshake', () => {
  beforeEach(() => vi.resetModules());
  afterEach(removeFakeHost);

  it('answers the host once every saver has finished, and asks nothing when all of them saved', async () => {
    const { host, BeforeExit, asked, exit } = await installed();
    const order: string[] = [];
    BeforeExit.register(async () => {
      await new Promise((r) => setTimeout(r, 20));
      order.push('chapter saved');
    });
    const unregister = BeforeExit.register(() => void order.push('removed saver ran'));
    unregister();

    exit();
    await waitFor(() => expect(answers(host)).toEqual(['plugin:app|exit_ready']));
    expect(order).toEqual(['chapter saved']);
    expect(asked).not.toHaveBeenCalled();
  });

  it.each<[Answer, string]>([
    ['goOn', 'plugin:app|exit_ready'],
    ['stay', 'plugin:app|exit_cancelled'],
  ])('when a saver fails, holds the exit, runs the other savers, asks the writer, and on "%s" answers %s', async (answer, last) => {
    const { host, BeforeExit, asked, exit } = await installed(answer);
    const saved = vi.fn();
    BeforeExit.register(() => {
      throw new Error('disk full');
    });
    BeforeExit.register(saved);

    exit();
    await waitFor(() => expect(answers(host)).toEqual(['plugin:app|exit_held', last]));
    expect(saved).toHaveBeenCalledTimes(1);
    expect(asked).toHaveBeenCalledTimes(1);
  });

  it('keeps the exit held while the writer has not answered', async () => {
    const { host, BeforeExit, asked, exit } = await installed('never');
    BeforeExit.register(() => Promise.reject(new Error('disk full')));
    exit();
    await waitFor(() => expect(asked).toHaveBeenCalled());
    expect(answers(host)).toEqual(['plugin:app|exit_held']);
  });

  it('saves only once the page has handled every key the host delivered before the exit', async () => {
    const { host, BeforeExit, exit } = await installed();
    const seenAtSave: number[] = [];
    let keys = 0;
    window.addEventListener('keydown', () => keys++);
    BeforeExit.register(() => void seenAtSave.push(keys));
    pressKey();

    // Two more keys are on their way from the host: the page saves nothing meanwhile.
    exit(3);
    await waitFor(() => expect(commands(host)).toContain('plugin:app|exit_pending'));
    expect(seenAtSave).toEqual([]);
    pressKey();
    pressKey();
    await waitFor(() => expect(answers(host)).toEqual(['plugin:app|exit_ready']));
    expect(seenAtSave).toEqual([3]);
  });

  it('tells the host every second that it is still at work, from the request until it answers', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    try {
      const { host, BeforeExit, exit } = await installed();
      let finish!: () => void;
      BeforeExit.register(() => new Promise<void>((resolve) => (finish = resolve)));
      exit();
      await waitFor(() => expect(commands(host)).toEqual(['plugin:app|exit_pending']));
      // A long chapter's save, on a loaded machine.
      vi.advanceTimersByTime(5_000);
      expect(commands(host)).toEqual(Array(6).fill('plugin:app|exit_pending'));
      finish();
      await waitFor(() => expect(answers(host)).toEqual(['plugin:app|exit_ready']));
      vi.advanceTimersByTime(5_000);
      expect(commands(host).filter((command) => command === 'plugin:app|exit_pending')).toHaveLength(6);
    } finally {
      vi.useRealTimers();
    }
  });

  it('tells the host as soon as storage refuses writes, and again once it takes them', async () => {
    const { host, reportDatabaseStatus } = await installed();
    const reports = () => host.invoke.mock.calls.filter(([command]) => command === 'plugin:app|unsaved_text').map(([, args]) => args);
    const error = new Error('quota');
    reportDatabaseStatus({ state: 'stored', dbName: 'quarn_db' });
    reportDatabaseStatus({ state: 'quotaExceeded', dbName: 'quarn_db', error });
    reportDatabaseStatus({ state: 'saveFailed', dbName: 'quarn_db', error });
    await waitFor(() => expect(reports()).toEqual([{ unsaved: true }]));
    reportDatabaseStatus({ state: 'stored', dbName: 'quarn_db' });
    await waitFor(() => expect(reports()).toEqual([{ unsaved: true }, { unsaved: false }]));
  });

  it('does nothing in a plain browser', async () => {
    const { installExitHandshake } = await import('./exitHandshake');
    expect(() => installExitHandshake(vi.fn())).not.toThrow();
  });
});
