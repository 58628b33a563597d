import { afterEach, describe, expect, it, vi } from 'vitest';
import { Social } from './social';
import { act, renderHook, waitFor } from '../foundation/testing/render';
import { installFakeHost, removeFakeHost } from './testing/fakeHost';

afterEach(removeFakeHost);

/** A host started by `startLink` (or none) that lets the test deliver later links. */
function hostWithLinks(startLink: string | null, failing = false) {
  let handlerId: number | undefined;
  const host = installFakeHost((command, args) => {
    if (failing) throw 'refused';
    if (command === 'plugin:deep-link|get_current') return startLink && [startLink];
    if (command === 'plugin:event|listen') {
      expect(args).toMatchObject({ event: 'deep-link://new-url', target: { kind: 'Any' } });
      handlerId = (args as { handler: number }).handler;
      return 1;
    }
  });
  return {
    host,
    deliver: (url: string) => act(() => host.call(handlerId!, { event: 'deep-link://new-url', id: 1, payload: [url] })),
  };
}

/**
 * Lets the host's answers, promises already settled, reach the page: a timer comes due only after
 * them. Enough to show that an answer called NO handler.
 */
const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));

describe('Social.useDeepLinkOpenUrl', () => {
  it('calls the handler with the start-up link and then with each later link', async () => {
    const { deliver } = hostWithLinks('quarn://login?code=1');
    const handler = vi.fn();
    const { rerender } = renderHook(() => Social.useDeepLinkOpenUrl(handler));
    await waitFor(() => expect(handler).toHaveBeenCalledWith(['quarn://login?code=1']));
    deliver('quarn://login?code=2');
    rerender();
    deliver('quarn://login?code=3');
    expect(handler.mock.calls).toEqual([[['quarn://login?code=1']], [['quarn://login?code=2']], [['quarn://login?code=3']]]);
  });

  it('calls the latest handler and subscribes only once across renders', async () => {
    const { host, deliver } = hostWithLinks(null);
    let handler = vi.fn();
    const { rerender } = renderHook(() => Social.useDeepLinkOpenUrl(handler));
    await settle();
    handler = vi.fn();
    rerender();
    deliver('quarn://a');
    expect(handler).toHaveBeenCalledExactlyOnceWith(['quarn://a']);
    expect(host.invoke.mock.calls.map(([command]) => command)).toEqual(['plugin:deep-link|get_current', 'plugin:event|listen']);
  });

  it('ignores a host that refuses both calls', async () => {
    hostWithLinks(null, true);
    const handler = vi.fn();
    renderHook(() => Social.useDeepLinkOpenUrl(handler));
    await settle();
    expect(handler).not.toHaveBeenCalled();
  });

  it('does nothing in a plain browser', async () => {
    const handler = vi.fn();
    renderHook(() => Social.useDeepLinkOpenUrl(handler));
    await settle();
    expect(handler).not.toHaveBeenCalled();
  });
});

describe('Social.joinQQGroup', () => {
  const page = 'https://qm.qq.com/cgi-bin/qm/qr?k=Ab+c&jump_from=webapi&authKey=k/1=';

  it('inside the host opens the group page with the system, without waiting for it', async () => {
    const host = installFakeHost(() => new Promise(() => {}));
    await expect(Social.joinQQGroup('Ab+c', 'k/1=')).resolves.toBe(true);
    expect(host.invoke).toHaveBeenCalledExactlyOnceWith('plugin:shell|open', { path: page }, undefined);
  });

  it('in a browser opens the group page in a new browsing context', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    await expect(Social.joinQQGroup('Ab+c', 'k/1=')).resolves.toBe(true);
    expect(open).toHaveBeenCalledExactlyOnceWith(page, '_blank', 'noopener');
  });

  it('resolves false when opening throws', async () => {
    vi.spyOn(window, 'open').mockImplementation(() => {
      throw new Error('blocked');
    });
    await expect(Social.joinQQGroup('k', 'a')).resolves.toBe(false);
  });
});
