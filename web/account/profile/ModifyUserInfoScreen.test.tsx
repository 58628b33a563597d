// First: the testing render fills in what jsdom lacks before the page's libraries load.
import { act, render, waitFor } from '../../foundation/testing/render';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { View } from 'react-native';
import { PaperProvider } from 'react-native-paper';
import { SafeAreaProvider } from 'react-native-safe-area-context';
import { afterEach, beforeAll, beforeEach, expect, it, vi } from 'vitest';
import { Toast } from '../../design';
import { queryStore } from '../../foundation/keyValueStore';
import { Navigation } from '../../shell/navigation';
import { setBaseURL } from '../api/apiClient';
import { ApiPaths } from '../api/apiPaths';
import { startTestServers } from '../api/testing/testServers';
import { Gender, setToken, type UserInfo } from '../loginState';
import { ModifyUserInfoScreen } from './ModifyUserInfoScreen';

const servers = startTestServers();
beforeAll(() => setBaseURL(servers.scripted.url));
beforeEach(() => {
  setToken('token');
  vi.spyOn(Toast, 'success').mockImplementation(() => {});
});
afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

const metrics = { frame: { x: 0, y: 0, width: 1280, height: 800 }, insets: { top: 0, left: 0, right: 0, bottom: 0 } };
const Stack = Navigation.createWebStackNavigator();
const storeRecord = (record: UserInfo) => queryStore.setValue('storage-user-info', JSON.stringify(record));

/** The profile editor over a plain screen, with its header, as the operation stack shows it. */
function showProfile() {
  const { container } = render(
    <SafeAreaProvider initialMetrics={metrics}>
      <PaperProvider>
        <QueryClientProvider client={new QueryClient()}>
          <Navigation.Container ref={Navigation.ref}>
            <Stack.Navigator>
              <Stack.Screen name="Home" component={View} />
              <Stack.Screen name="ModifyUserInfo" component={ModifyUserInfoScreen} />
            </Stack.Navigator>
          </Navigation.Container>
        </QueryClientProvider>
      </PaperProvider>
    </SafeAreaProvider>,
  );
  act(() => Navigation.navigate('ModifyUserInfo'));
  const pressable = (text: string) => {
    const found = [...container.querySelectorAll<HTMLElement>('[tabindex]')].filter((element) => element.textContent === text).at(-1);
    if (!found) throw new Error(`nothing to press reads "${text}"`);
    return found;
  };
  const save = () => pressable('保存');
  return { pressable, save, saveDisabled: () => save().getAttribute('aria-disabled') === 'true' };
}

it('saves only what the writer changed, even after the record changed elsewhere while the screen was open', async () => {
  storeRecord({ uuid: 'u', nickName: '旧笔名', intro: '简介' });
  const profile = showProfile();
  await waitFor(() => expect(profile.saveDisabled()).toBe(true));

  // Another device renames the writer; the refetched record reaches the store.
  act(() => storeRecord({ uuid: 'u', nickName: '别处改的笔名', intro: '简介' }));
  expect(profile.saveDisabled()).toBe(true);

  act(() => profile.pressable('就不告诉你').click());
  act(() => profile.pressable('女').click());
  expect(profile.saveDisabled()).toBe(false);

  servers.scripted.reply({ body: { status: 200, message: 'success', data: null } });
  act(() => profile.save().click());
  await waitFor(() => expect(servers.scripted.requests.some((request) => request.url === ApiPaths.updateUserInfoPath)).toBe(true));
  const update = servers.scripted.requests.find((request) => request.url === ApiPaths.updateUserInfoPath)!;
  expect(JSON.parse(update.body)).toEqual({ gender: Gender.FEMALE });
});
