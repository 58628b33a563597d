import { afterEach, describe, expect, it, vi } from 'vitest';
import { Share } from './share';
import { installFakeHost, removeFakeHost } from './testing/fakeHost';

afterEach(removeFakeHost);

describe('Share.share', () => {
  it('inside the host opens the address with the system and ignores a refusal', async () => {
    const host = installFakeHost(() => Promise.reject('the address ftp://x may not be opened'));
    Share.share({ url: 'https://example.com/book', title: '书', message: '看看' });
    // The refusal, a promise already settled, reaches the page before a timer comes due: an
    // unhandled one would fail the run.
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(host.invoke).toHaveBeenCalledExactlyOnceWith('plugin:shell|open', { path: 'https://example.com/book' }, undefined);
  });

  it('in a browser opens the address in a new browsing context', () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    Share.share({ url: 'https://example.com/book' });
    expect(open).toHaveBeenCalledExactlyOnceWith('https://example.com/book', '_blank', 'noopener');
  });

  it('does nothing without an address', () => {
    const host = installFakeHost();
    const open = vi.spyOn(window, 'open');
    Share.share({ url: '' });
    Share.share({ title: '书' });
    expect(host.invoke).not.toHaveBeenCalled();
    expect(open).not.toHaveBeenCalled();
  });
});

describe('Share.saveAsset', () => {
  it('with a blob settles with the write of the file', async () => {
    installFakeHost(() => Promise.reject('failed to write 码字统计.png: Permission denied'));
    await expect(Share.saveAsset('码字统计.png', 'blob:page/1', new Blob(['png']))).rejects.toBe(
      'failed to write 码字统计.png: Permission denied',
    );
  });

  it('with only an address downloads it through the browser', async () => {
    const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
    URL.revokeObjectURL = vi.fn();
    await Share.saveAsset('码字统计.png', 'blob:page/1');
    expect(click.mock.contexts[0]).toMatchObject({ download: '码字统计.png', href: 'blob:page/1' });
  });

  it('with neither resolves at once', async () => {
    const host = installFakeHost();
    await expect(Share.saveAsset('码字统计.png')).resolves.toBeUndefined();
    expect(host.invoke).not.toHaveBeenCalled();
  });
});
