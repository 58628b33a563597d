import { afterEach, describe, expect, it, vi } from 'vitest';
import { invoke, isDesktopApp, openChannel } from './host';
import { installFakeHost, removeFakeHost } from './testing/fakeHost';

type Bridge = (command: string, args?: ShellInvokeArgs, options?: ShellInvokeOptions) => Promise<unknown>;

/** Stands in for the host: `__SHELL__` plus a command bridge answering with `invokeImpl`. */
function installHost(invokeImpl: Bridge) {
  const bridge = vi.fn(invokeImpl);
  window.__SHELL__ = {};
  window.__SHELL_INTERNALS__ = {
    invoke: bridge as ShellInternals['invoke'],
    transformCallback: vi.fn(() => 1),
    unregisterCallback: vi.fn(),
    keyPressesHandled: () => 0,
  };
  return bridge;
}

afterEach(() => {
  delete window.__SHELL__;
  delete window.__SHELL_INTERNALS__;
});

describe('isDesktopApp', () => {
  it('is false in a plain browser', () => {
    expect(isDesktopApp()).toBe(false);
  });

  it('is true while __SHELL__ exists, tested at each call', () => {
    window.__SHELL__ = {};
    expect(isDesktopApp()).toBe(true);
    delete window.__SHELL__;
    expect(isDesktopApp()).toBe(false);
  });

  it('does not depend on the command bridge', () => {
    window.__SHELL_INTERNALS__ = { invoke: vi.fn(), transformCallback: vi.fn(), unregisterCallback: vi.fn(), keyPressesHandled: () => 0 };
    expect(isDesktopApp()).toBe(false);
  });
});

describe('invoke', () => {
  it('passes command, arguments and options to the bridge and resolves with its result', async () => {
    const bridge = installHost(async () => ({ ok: 1 }));
    const options = { headers: { path: 'a.txt' } };
    await expect(invoke('plugin:fs|write_file', { x: 1 }, options)).resolves.toEqual({ ok: 1 });
    expect(bridge).toHaveBeenCalledExactlyOnceWith('plugin:fs|write_file', { x: 1 }, options);
  });

  it('sends an empty object when no arguments are given', async () => {
    const bridge = installHost(async () => null);
    await invoke('plugin:app|version');
    expect(bridge).toHaveBeenCalledExactlyOnceWith('plugin:app|version', {}, undefined);
  });

  it('passes raw bytes through unchanged', async () => {
    const bridge = installHost(async () => null);
    const bytes = new Uint8Array([1, 2, 3]);
    await invoke('plugin:fs|write_file', bytes, { headers: { options: '{"baseDir":7}' } });
    expect(bridge.mock.calls[0][1]).toBe(bytes);
  });

  it('passes the host rejection through as given', async () => {
    const error = 'command not allowed';
    installHost(async () => {
      throw error;
    });
    await expect(invoke('plugin:shell|open', { path: 'x' })).rejects.toBe(error);
  });

  it('rejects without the bridge instead of throwing synchronously', async () => {
    const result = invoke('plugin:app|version');
    await expect(result).rejects.toThrow(/desktop host/);
  });
});

describe('openChannel', () => {
  afterEach(removeFakeHost);

  it('hands messages over in index order, holding back early ones, and closes at the end', () => {
    const host = installFakeHost();
    const received: string[] = [];
    const channel = openChannel<string>((message) => received.push(message));
    const id = Number(channel.arg.replace('__CHANNEL__:', ''));
    expect(channel.arg).toBe(`__CHANNEL__:${id}`);

    host.call(id, { index: 1, message: 'b' });
    host.call(id, { index: 3, end: true });
    expect(received).toEqual([]);
    host.call(id, { index: 0, message: 'a' });
    expect(received).toEqual(['a', 'b']);
    host.call(id, { index: 2, message: 'c' });
    expect(received).toEqual(['a', 'b', 'c']);
    expect(host.registered()).not.toContain(id);
  });

  it('delivers nothing once closed', () => {
    const host = installFakeHost();
    const received: string[] = [];
    const channel = openChannel<string>((message) => received.push(message));
    const id = Number(channel.arg.replace('__CHANNEL__:', ''));
    channel.close();
    host.call(id, { index: 0, message: 'late' });
    expect(received).toEqual([]);
    expect(host.registered()).not.toContain(id);
  });
});
