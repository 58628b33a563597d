import { useEffect, type ReactNode } from 'react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { queryStore } from '../../foundation/keyValueStore';
import { render, waitFor } from '../../foundation/testing/render';
import { setBrokerUrl, useBrokerSubscription } from '../broker';
import { getToken } from '../loginState';
import { apiClient } from './apiClient';
import { ApiPaths } from './apiPaths';
import { ApiProvider } from './ApiProvider';
import type { CheckUpdateResult } from './apiTypes';
import { queryClient } from './queryClient';
import type { CheckUpdateOptions } from './startupUpdateCheck';
import { queriesSettled } from './testing/renderWithQueries';
import { startScriptedServer } from './testing/scriptedServer';

// The broker connection has its own tests against a real broker; here only what the provider hands it.
vi.mock('../broker', () => ({ setBrokerUrl: vi.fn(), useBrokerSubscription: vi.fn() }));

let scripted: Awaited<ReturnType<typeof startScriptedServer>>;
beforeAll(async () => (scripted = await startScriptedServer()));
afterAll(() => scripted.stop());
beforeEach(() => {
  scripted.requests.length = 0;
  scripted.reply({ body: { status: 200 } });
});
afterEach(() => {
  queryClient.clear();
  localStorage.clear();
});

const mqttOptions = { clientId: () => 'client-1', syncData: vi.fn() };

function renderProvider(checkUpdateOptions?: CheckUpdateOptions, children: ReactNode = null) {
  const element = (options?: CheckUpdateOptions) => (
    <ApiProvider
      baseURL={scripted.url}
      brokerUrl="ws://broker.test/mqtt"
      storageOptions={queryStore}
      mqttOptions={mqttOptions}
      checkUpdateOptions={options}
    >
      {children}
    </ApiProvider>
  );
  const view = render(element(checkUpdateOptions));
  return { rerender: (options?: CheckUpdateOptions) => view.rerender(element(options)) };
}

const settled = () => queriesSettled(queryClient);

const checkRequests = () => scripted.requests.filter(({ url }) => url === ApiPaths.checkUpdatePath);

it('points the client, the broker and the login state at their targets before its children render', async () => {
  localStorage.setItem('ambit\\storage-token-key', 't-1');
  const seen: unknown[] = [];
  function Child() {
    seen.push(getToken(), vi.mocked(setBrokerUrl).mock.calls.at(-1));
    useEffect(() => void apiClient.get('/from-child'), []);
    return null;
  }
  renderProvider(undefined, <Child />);
  await settled();
  await waitFor(() => expect(scripted.requests.map(({ url }) => url)).toContain('/from-child'));
  expect(seen.slice(0, 2)).toEqual(['t-1', ['ws://broker.test/mqtt']]);
});

it('hands the broker subscription the stored user id and token', async () => {
  localStorage.setItem('ambit\\storage-token-key', 't-1');
  scripted.reply({ body: { status: 200, data: { uuid: 'u-1', nickName: '砚' } } });
  renderProvider();
  await settled();
  expect(vi.mocked(useBrokerSubscription)).toHaveBeenLastCalledWith({ ...mqttOptions, userId: 'u-1', token: 't-1' });
});

describe('start-up update check', () => {
  const options = (params: CheckUpdateOptions['params']) => ({ params, onNewVersion: vi.fn<(r: CheckUpdateResult) => void>() });

  it.each([
    ['an empty device record', {}, { status: 200, data: { newVersion: true } }, false, false],
    ['a record of undefined fields', { name: undefined, version: undefined }, { status: 200 }, false, false],
    ['one known field and a new version', { version: '1.0.0' }, { status: 200, data: { newVersion: true } }, true, true],
    ['no new version', { version: '1.0.0' }, { status: 200, data: { newVersion: false } }, true, false],
    ['a failing check', { version: '1.0.0' }, { status: 500, message: 'x' }, true, false],
  ])('with %s', async (_name, params, reply, checks, announces) => {
    scripted.reply({ body: reply });
    const given = options(params);
    renderProvider(given);
    await settled();
    expect(checkRequests().map(({ body }) => JSON.parse(body))).toEqual(checks ? [params] : []);
    expect(given.onNewVersion.mock.calls).toEqual(announces ? [[{ newVersion: true }]] : []);
  });

  it('checks again for each new options object, not for the same one rendered again', async () => {
    scripted.reply({ body: { status: 200, data: { newVersion: false } } });
    const first = options({ version: '1.0.0' });
    const view = renderProvider(first);
    await settled();
    view.rerender(first);
    await settled();
    view.rerender(options({ version: '1.0.0', name: 'pc' }));
    await settled();
    expect(checkRequests().map(({ body }) => JSON.parse(body))).toEqual([{ version: '1.0.0' }, { version: '1.0.0', name: 'pc' }]);
  });
});
