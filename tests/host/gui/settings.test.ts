// The settings in the real host: the side menu's "系统设置" shows the settings menu beside the About
// page, whose version line and update link are there; a menu row replaces the page; in the default
// window a logged-in writer scrolls the menu down to its logout button.
import { expect, it } from 'vitest';
import { hostForTests, waitFor, xdotool } from './support/host.ts';
import { stillPage, until } from './support/shelf.ts';

const screenshots = process.env.SCREENSHOT_DIR;
const running = hostForTests();

const pressInside = (testId: string, text: string) =>
  running.host.eval(`
    const scope = document.querySelector('[data-testid="${testId}"]');
    const target = [...scope.querySelectorAll('div, button')].reverse().find((node) => node.textContent === ${JSON.stringify(text)});
    target.click();
    return null;`);

it('opens the settings beside the About page, and a row replaces the page', async () => {
  await until(running.host, `return !!document.querySelector('[data-testid="side-menu"]');`);
  await pressInside('side-menu', '系统设置');
  const about = await until<string>(running.host, `return document.querySelector('[data-testid="screen-About"]')?.textContent;`);
  expect(about).toContain('v1.1.1 版本');
  expect(about).toContain('检查更新');
  const menu = await until<string>(running.host, `return document.querySelector('[data-testid="setting-menu"]')?.textContent;`);
  expect(menu).toContain('账号与绑定');
  expect(menu).not.toContain('退出登录');
  await stillPage(running.host);
  if (screenshots) await running.host.screenshot(`${screenshots}/host-settings-about.png`);

  await pressInside('setting-menu', '系统主题');
  await until(running.host, `return document.querySelector('[data-testid="screen-Theme"]')?.textContent.includes('主题模式');`);
  await stillPage(running.host);
  if (screenshots) await running.host.screenshot(`${screenshots}/host-settings-theme.png`);
});


it('lets a logged-in writer scroll the menu to "退出登录" in the 960×720 window, then leave for the shelf', async () => {
  const { host } = running;
  const xid = String((await host.geometry()).xid);
  expect(await host.eval('return [innerWidth, innerHeight]')).toEqual([960, 720]);
  await host.eval(`localStorage.setItem('ambit\\\\storage-token-key', 'token'); return null;`);
  const seen = host.loadCount;
  await host.eval('setTimeout(() => location.reload(), 0); return null;');
  await host.nextLoad(seen);
  await until(host, `return !!document.querySelector('[data-testid="side-menu"]');`);
  await pressInside('side-menu', '系统设置');
  const logout = `[...document.querySelectorAll('[data-testid="setting-menu"] [role="button"]')].find((node) => node.textContent === '退出登录')`;
  await until(host, `return !!${logout};`);

  // The wheel over the menu scrolls it until the button lies wholly inside the window.
  const [x, y] = await host.eval<[number, number]>(`
    const box = document.querySelector('[data-testid="setting-menu"]').getBoundingClientRect();
    return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];`);
  await xdotool('mousemove', '--window', xid, String(x), String(y));
  await waitFor(async () => {
    if (await host.eval(`return ${logout}.getBoundingClientRect().bottom <= innerHeight;`)) return true;
    await xdotool('click', '5');
    return false;
  }, '"退出登录" scrolled into the window');
  await stillPage(host);
  if (screenshots) await host.screenshot(`${screenshots}/host-settings-logout.png`);

  await pressInside('side-menu', '我的书架');
  await until(host, `return !document.querySelector('[data-testid="setting-menu"]') && !!document.querySelector('[data-testid="screen-BookShelf"]');`);
});
