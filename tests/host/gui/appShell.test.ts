// The app in the real host: it starts at the book shelf beside the side menu, whose user header
// invites a logged-out writer to log in, and the menu switches the main screens.
import { describe, expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';
import { stillPage, until } from './support/shelf.ts';

const screenshots = process.env.SCREENSHOT_DIR;

describe('the app shell in the host', () => {
  const running = hostForTests();

  const waitFor = (testId: string) =>
    until<boolean>(running.host, `return document.querySelector('[data-testid="${testId}"]')?.getBoundingClientRect().width > 0;`);

  it('starts at the shelf with the side menu and its user header', async () => {
    expect(await waitFor('screen-BookShelf')).toBe(true);
    expect(await waitFor('side-menu')).toBe(true);
    const menu = await running.host.eval<{ header: string; entries: string[]; tabBar: boolean }>(`
      const menu = document.querySelector('[data-testid="side-menu"]');
      return {
        header: menu.querySelector('[data-testid="user-header"]').textContent,
        entries: ['我的书架', '数据统计', '码字日历', '系统设置'].filter((label) => menu.textContent.includes(label)),
        tabBar: document.querySelector('[data-testid="tab-bar"]') !== null,
      };`);
    expect(menu).toEqual({ header: '立即登录', entries: ['我的书架', '数据统计', '码字日历', '系统设置'], tabBar: false });
    if (screenshots) await running.host.screenshot(`${screenshots}/host-shelf.png`);
  });

  it('switches to the statistics through the side menu', async () => {
    await running.host.eval(`
      [...document.querySelectorAll('[data-testid="side-menu"] [role="button"], [data-testid="side-menu"] button')]
        .find((button) => button.textContent === '数据统计').click();
      return null;`);
    expect(await waitFor('statistics-screen')).toBe(true);
    // Let the screen's fade finish before the picture.
    await stillPage(running.host);
    if (screenshots) await running.host.screenshot(`${screenshots}/host-statistics.png`);
  });
});
