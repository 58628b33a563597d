// First: the testing render fills in what jsdom lacks before the page's libraries load.
import { act, render } from '../../foundation/testing/render';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { Toast } from '../../design';
import { Router } from '../../shell/router';
import { queryStore } from '../../foundation/keyValueStore';
import { setStorageAdapter, setToken } from '../loginState';
import { AccountScreen } from './AccountScreen';

beforeEach(() => {
  setStorageAdapter(queryStore);
  setToken('token');
});
afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

/** Shows the account screen for a stored record given as the service's JSON text. */
function showAccount(record: string) {
  queryStore.setValue('storage-user-info', record);
  const { container } = render(
    <QueryClientProvider client={new QueryClient()}>
      <AccountScreen />
    </QueryClientProvider>,
  );
  const row = [...container.querySelectorAll<HTMLElement>('[tabindex]')].find((element) => element.textContent?.startsWith('砚舟号'))!;
  return row;
}

it.each([
  ['a number', '砚舟号123456', ['123456'], '{"uuid":"u","cornetId":123456}'],
  ['null', '砚舟号', [], '{"uuid":"u","cornetId":null}'],
  ['none', '砚舟号', [], '{"uuid":"u"}'],
])('the account number row for %s reads %j and copies %j', (_case, shown, copied, record) => {
  const writeText = vi.fn(async (_text: string) => {});
  vi.stubGlobal('navigator', { ...navigator, clipboard: { writeText } });
  vi.spyOn(Toast, 'success').mockImplementation(() => {});
  const openAlert = vi.spyOn(Router, 'openAlert').mockImplementation(() => {});
  const row = showAccount(record);
  expect(row.textContent).toBe(shown);

  act(() => row.click());
  (openAlert.mock.calls[0][0] as { submit: () => void }).submit();
  expect(writeText.mock.calls.map(([text]) => text)).toEqual(copied);
});
