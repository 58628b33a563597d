// Error reporting follows the deployment: no address, no SDK and nothing sent; with one, the SDK
// starts without personal data, without log forwarding and without the console integration.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { startErrorReporting } from './errorReporting';

const sdk = vi.hoisted(() => ({ loaded: false, init: vi.fn() }));
vi.mock('@sentry/react', async (original) => {
  sdk.loaded = true;
  return { ...(await original<object>()), init: sdk.init };
});

afterEach(() => {
  sdk.loaded = false;
  sdk.init.mockClear();
});

function Root() {
  return null;
}

describe('error reporting', () => {
  it.each(['', undefined])('with the address %j it loads nothing and leaves the root as it is', async (dsn) => {
    const wrap = await startErrorReporting(dsn);
    expect(wrap(Root)).toBe(Root);
    expect(sdk.loaded).toBe(false);
  });

  it('with an address it starts the SDK without personal data, logs or console output', async () => {
    const dsn = 'https://0123456789abcdef0123456789abcdef@errors.example.invalid/42';
    const wrap = await startErrorReporting(dsn);
    expect(wrap(Root)).not.toBe(Root);
    const [options] = sdk.init.mock.calls[0];
    expect(options).toMatchObject({ dsn, sendDefaultPii: false, enableLogs: false });
    const defaults = [{ name: 'Breadcrumbs' }, { name: 'Console' }, { name: 'GlobalHandlers' }];
    expect(options.integrations(defaults)).toEqual([{ name: 'Breadcrumbs' }, { name: 'GlobalHandlers' }]);
  });
});
