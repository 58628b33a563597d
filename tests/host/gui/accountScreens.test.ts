// The login screen, the account screen and the snapshot comparison in the real host, against the
// stand-in service; each is kept as a screenshot for a person to look
// at. The host serves the application's route-tree test page, whose Router opens the screens.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { appHarness } from '../../../e2e/fixtures/app-harness/vite.config.ts';
import { buildTestProgram } from '../../../e2e/support/testBuilds.ts';
import { startService } from '../../../devservice/server.mjs';
import { codeLogin } from '../../../devservice/testSupport.ts';
import { Host, isolatedHome, xdotool } from './support/host.ts';
import { stillPage, until } from './support/shelf.ts';

const repoRoot = fileURLToPath(new URL('../../../', import.meta.url));
const screenshotDir = `${repoRoot}.build/screenshots/`;
const home = isolatedHome();
let host: Host;
let service: Awaited<ReturnType<typeof startService>>;

beforeAll(async () => {
  await buildTestProgram(appHarness, 'app_harness_host');
  service = await startService({ print: () => {} });
  host = await Host.start({ program: `${repoRoot}.build/host/bench/app_harness_host`, env: home.env, services: { apiBaseUrl: service.url } });
  mkdirSync(screenshotDir, { recursive: true });
}, 300_000);
afterAll(async () => {
  await host?.stop();
  await service?.stop();
  home.remove();
});

const router = (call: string) => host.eval(`window.harness.Router.${call}; return null;`);
const shows = (testId: string, text: string) =>
  `return [...document.querySelectorAll('[data-testid="${testId}"]')].some((node) => node.textContent.includes(${JSON.stringify(text)}));`;

it('shows the login screen', async () => {
  await until(host, `return 'harness' in window && !!document.querySelector('[data-testid="screen-BookShelf"]');`);
  await router('openVerifyLogin(() => {})');
  await until(host, shows('screen-Login', '欢迎回来'));
  await stillPage(host);
  await host.screenshot(`${screenshotDir}account-login.png`);
  await router('goBack()');
});

/** Logs in as a new account of the stand-in, the way a login stores its token, and reloads the page. */
async function logInAs(email: string): Promise<void> {
  const { token } = await codeLogin(service, email);
  await host.eval(`localStorage.setItem('ambit\\\\storage-token-key', ${JSON.stringify(token)}); return null;`);
  const seen = host.loadCount;
  await host.eval('setTimeout(() => location.reload(), 0); return null;');
  await host.nextLoad(seen);
  await until(host, `return 'harness' in window && !!document.querySelector('[data-testid="screen-BookShelf"]');`);
}

it('shows the account screen of a logged-in writer', async () => {
  await logInAs('host-writer@example.com');
  await router('openSetting("Account")');
  // The row of the e-mail shows the masked address once the account record has arrived.
  await until(host, shows('screen-Account', '****'));
  await stillPage(host);
  await host.screenshot(`${screenshotDir}account-bindings.png`);
});

it('compares snapshots of a chapter written in three steps', async () => {
  await logInAs('host-snapshots@example.com');
  const xid = String((await host.geometry()).xid);
  await until(host, `return !!document.querySelector('[data-testid="screen-BookShelf"]');`);
  const create = `[...document.querySelectorAll('[role="button"]')].find((b) => b.textContent === '创建书籍')`;
  await until(host, `return !!${create};`);
  await host.eval(`${create}.click(); return null;`);
  const nameField = `document.querySelector('input[placeholder="请输入书籍名称"]')`;
  await until(host, `return !!${nameField};`);
  await xdotool('windowfocus', '--sync', xid);
  await host.eval(`${nameField}.focus(); return null;`);
  await xdotool('type', '--delay', '20', 'Snapshots');
  await xdotool('key', 'Return');
  await until(host, `
    const cover = [...document.querySelectorAll('[data-testid="screen-BookShelf"] div')]
      .find((d) => d.style.cursor === 'pointer' && d.textContent === 'Snapshots');
    cover?.click();
    return !!cover;`);
  await until(host, `return !!document.querySelector('[data-testid="screen-Editor"]:not([aria-busy="true"]) [data-slate-editor]');`);
  await host.eval(`document.querySelector('[data-slate-editor]').focus(); return null;`);
  const chapterId = await until<string>(host, `return window.harness.Navigation.ref.getCurrentRoute()?.params?.chapterId;`);
  const stored = `
    const { BackupRepository, ContentRepository } = window.books.data;
    const content = (await ContentRepository.findContentById(${JSON.stringify(chapterId)}))?.content ?? '';
    return { content, backups: (await BackupRepository.findBackupsByRecordId(${JSON.stringify(chapterId)})).length };`;
  const before = (await host.eval<{ backups: number }>(stored)).backups;

  // Each step changes more than 50 characters, so the autosave (every 3 s) that stores it keeps a snapshot.
  const steps = [
    'The river ran quiet under the old stone bridge that evening, and nobody came. ',
    'Then a lantern appeared on the far bank, swinging slowly in a stranger\'s hand. ',
    'She waited until the light reached the middle of the bridge before she spoke. ',
  ];
  for (const [index, step] of steps.entries()) {
    await xdotool('type', '--delay', '5', step);
    await until(host, `
      const { content, backups } = await (async () => {${stored}})();
      return content.includes(${JSON.stringify(step.trim())}) && backups >= ${before + index + 1};`);
  }
  await router(`openLocalBackup({ id: ${JSON.stringify(chapterId)} })`);
  await until(host, `return document.querySelectorAll('[data-testid="screen-LocalBackup"] [role="button"][aria-selected]').length >= 3;`);
  // The middle snapshot is compared with the oldest one.
  await host.eval(`document.querySelectorAll('[data-testid="screen-LocalBackup"] [role="button"][aria-selected]')[1].click(); return null;`);
  await until(host, shows('version-text', 'Then a lantern'));
  const label = await host.eval<string>(`return document.querySelector('[data-testid="comparison-label"]').textContent;`);
  expect(label).toMatch(/^对比版本：\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/);
  await stillPage(host);
  await host.screenshot(`${screenshotDir}account-snapshots.png`);

  await host.eval(`document.querySelector('[data-testid="backup-explain"]').click(); return null;`);
  await until(host, shows('screen-BackupExplain', '关于本地快照'));
  await stillPage(host);
  await host.screenshot(`${screenshotDir}account-snapshot-explanation.png`);
});
