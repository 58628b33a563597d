// The settings in the real host: the side menu's "系统设置" shows the settings menu beside the About
// page, whose version line and update link are there; a menu row replaces the page.
import { expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';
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

