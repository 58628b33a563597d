import '../foundation/testing/jsdom';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { waitFor } from '../foundation/testing/waiting';
import { Toast } from '../design';
import { AppActions } from './appActions';
import { AppConfig } from '../shell/appConfig';
import { Social } from '../shell/social';
import { installFakeHost, removeFakeHost } from '../shell/testing/fakeHost';

afterEach(removeFakeHost);

describe('app actions', () => {
  it.each([
    ['privacy', `${AppConfig.APP_WEBSITE}/privacy`],
    ['', AppConfig.APP_WEBSITE],
    [undefined, AppConfig.APP_WEBSITE],
  ])('handleProtocolUrl(%j) is %s', (path, address) => {
    expect(AppActions.handleProtocolUrl(path)).toBe(address);
  });

  it('copies the group number and says so when QQ cannot be reached', async () => {
    const writeText = vi.fn(async () => {});
    vi.stubGlobal('navigator', { ...navigator, clipboard: { writeText } });
    const join = vi.spyOn(Social, 'joinQQGroup').mockResolvedValue(false);
    const error = vi.spyOn(Toast, 'error').mockImplementation(() => {});
    AppActions.joinQQGroup();
    await waitFor(() => expect(error).toHaveBeenCalledWith('唤起QQ失败，QQ群号已复制，请手动添加！'));
    expect(join).toHaveBeenCalledWith(AppConfig.QQ_GROUP_UIN, AppConfig.QQ_GROUP_KEY);
    expect(writeText).toHaveBeenCalledWith(AppConfig.QQ_GROUP_ID);
  });

  it.each([
    ['shareApp', () => AppActions.shareApp(), AppConfig.APP_WEBSITE],
    ['openReviewInStore', () => AppActions.openReviewInStore(), AppConfig.APP_WEBSITE],
    ['openURL', () => AppActions.openURL('https://example.invalid/a'), 'https://example.invalid/a'],
  ])('%s opens its address with the system inside the desktop host', async (_, act, address) => {
    const host = installFakeHost();
    await act();
    expect(host.invoke).toHaveBeenCalledExactlyOnceWith('plugin:shell|open', { path: address }, undefined);
  });
});
