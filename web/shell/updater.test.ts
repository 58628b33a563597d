import { afterEach, describe, expect, it } from 'vitest';
import { installFakeHost, removeFakeHost, type Answer } from './testing/fakeHost';
import { progressReporter, Updater, type UpdateDownloadEvent } from './updater';

afterEach(removeFakeHost);

const started = (contentLength: number | null): UpdateDownloadEvent => ({ event: 'Started', data: { contentLength } });
const chunk = (chunkLength: number): UpdateDownloadEvent => ({ event: 'Progress', data: { chunkLength } });
const finished: UpdateDownloadEvent = { event: 'Finished' };

describe('progress of the download', () => {
  it.each<[string, UpdateDownloadEvent[], [number | null, number, number | null][]]>([
    [
      'a known length',
      [started(1000), chunk(400), chunk(400), chunk(200), finished],
      [[0, 0, 1000], [40, 400, 1000], [80, 800, 1000], [100, 1000, 1000], [100, 1000, 1000]],
    ],
    ['no length', [started(null), chunk(400), chunk(600), finished], [[null, 0, null], [null, 400, null], [null, 1000, null], [100, 1000, null]]],
    ['a length of 0', [started(0), chunk(10), finished], [[null, 0, null], [null, 10, null], [100, 10, null]]],
    ['more bytes than announced', [started(100), chunk(150)], [[0, 0, 100], [100, 150, 100]]],
  ])('with %s reports whole percentages or none, never Infinity or NaN', (_, messages, reports) => {
    const seen: [number | null, number, number | null][] = [];
    const report = progressReporter((...args) => seen.push(args));
    messages.forEach(report);
    expect(seen).toEqual(reports);
  });
});

/** A host with an update whose download sends `messages` out of order and then settles with `outcome`. */
function hostWithUpdate(messages: UpdateDownloadEvent[], outcome: 'installed' | 'failed') {
  const commands: string[] = [];
  const answer: Answer = async (command, args) => {
    commands.push(command);
    if (command === 'plugin:updater|check') return { rid: 7, currentVersion: '1.1.1', version: '1.2.0', date: null, body: null, rawJson: {} };
    if (command === 'plugin:updater|download_and_install') {
      const { onEvent, rid } = args as { onEvent: string; rid: number };
      expect(rid).toBe(7);
      const id = Number(onEvent.replace('__CHANNEL__:', ''));
      const deliveries = [...messages.map((message, index) => ({ index, message })), { index: messages.length, end: true }];
      for (const delivery of deliveries.reverse()) host.call(id, delivery);
      if (outcome === 'failed') throw 'the signature does not match';
    }
    return null;
  };
  const host = installFakeHost(answer);
  return { host, commands };
}

describe('Updater.start', () => {
  it('downloads and installs a found update with progress in order, then asks for a restart', async () => {
    const { host, commands } = hostWithUpdate([started(1000), chunk(400), chunk(600), finished], 'installed');
    const percents: (number | null)[] = [];
    await Updater.start('https://ignored.example/app.exe', (percent) => percents.push(percent));
    expect(percents).toEqual([0, 40, 100, 100]);
    expect(commands).toEqual(['plugin:updater|check', 'plugin:updater|download_and_install', 'plugin:process|restart']);
    expect(host.registered()).toEqual([]);
  });

  it('says so when the host has no update', async () => {
    const host = installFakeHost(() => null);
    const percents: (number | null)[] = [];
    await expect(Updater.start('', (percent) => percents.push(percent))).resolves.toBe('none');
    expect(host.invoke.mock.calls.map(([command]) => command)).toEqual(['plugin:updater|check']);
    expect(percents).toEqual([]);
  });

  it.each([
    ['the check fails', () => installFakeHost(() => Promise.reject('no update endpoint is configured'))],
    ['the download fails', () => hostWithUpdate([started(1000), chunk(400)], 'failed').host],
  ])('reports a failure when %s and never restarts', async (_, install) => {
    const host = install();
    await expect(Updater.start('', () => {})).resolves.toBe('failed');
    expect(host.invoke.mock.calls.map(([command]) => command)).not.toContain('plugin:process|restart');
    expect(host.registered()).toEqual([]);
  });

  it('reports a failure in a plain browser, which has no updater', async () => {
    await expect(Updater.start('', () => {})).resolves.toBe('failed');
  });
});
