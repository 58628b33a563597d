// Application-level actions: the community group, sharing the app, opening links, the store review,
// website addresses, and completing a social login that comes back by deep link (which is why they
// live with the account).
import { Toast } from '../design';
import { AppConfig, handleProtocolUrl } from '../shell/appConfig';
import { setClipboardText } from '../shell/clipboard';
import { openUrl } from '../shell/openUrl';
import { Share } from '../shell/share';
import { Social } from '../shell/social';
import { useAuthorize, useInitAuthorize } from './socialAuthorize';

/** Opens QQ's group page; when QQ cannot be reached the number is copied for the writer. Not awaited. */
function joinQQGroup(): void {
  void Social.joinQQGroup(AppConfig.QQ_GROUP_UIN, AppConfig.QQ_GROUP_KEY).then(async (opened) => {
    if (opened) return;
    await setClipboardText(AppConfig.QQ_GROUP_ID);
    Toast.error('唤起QQ失败，QQ群号已复制，请手动添加！');
  });
}

const shareMessage = `嗨，我发现了一个非常棒的码字软件「${AppConfig.APP_NAME}」，推荐给你！\n下载地址： ${AppConfig.APP_WEBSITE}`;

function shareApp(): void {
  Share.share({ title: AppConfig.APP_NAME, url: AppConfig.APP_WEBSITE, message: shareMessage });
}

/** The system opens the address; nothing waits for it and no failure is reported. */
async function openURL(url: string): Promise<void> {
  await openUrl(url).catch(() => {});
}

export const AppActions = {
  joinQQGroup,
  shareApp,
  openURL,
  openReviewInStore: () => openURL(AppConfig.STORE_LINK),
  handleProtocolUrl,
  useInitAuthorize,
  useAuthorize,
};
