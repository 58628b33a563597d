// One chapter of an account open in the real host while the account's other device rewrites it,
// against the stand-in service and a real mosquitto. Words the writer saved here that the other
// device's text replaces, and the other device's text that arrives while the writer has unsaved
// words, are each kept in a local snapshot, and the writer is told so in a notice shown whole.
// The notices and the snapshot screen are kept as screenshots for a person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBroker } from '../../../devservice/mosquitto.mjs';
import { startService } from '../../../devservice/server.mjs';
import { codeLogin } from '../../../devservice/testSupport.ts';
import { otherDevice, type OtherDevice } from '../../../web/account/sync/serverTesting.ts';
import { Tables } from '../../../web/data/schema.ts';
import { Host, isolatedHome, xdotool } from './support/host.ts';
import { clickUntil, createAndOpenBook, editorReady, logInWithToken, pressUntil, showing, stillPage, until } from './support/shelf.ts';

const repoRoot = fileURLToPath(new URL('../../../', import.meta.url));
const screenshotDir = `${repoRoot}.build/screenshots/`;
const home = isolatedHome();
let broker: Awaited<ReturnType<typeof startBroker>>;
let service: Awaited<ReturnType<typeof startService>>;
let host: Host;
let xid: string;
let elsewhere: OtherDevice;

beforeAll(async () => {
  broker = await startBroker();
  service = await startService({ broker: broker.service, print: () => {} });
  host = await Host.start({ env: home.env, services: { apiBaseUrl: service.url, brokerUrl: broker.url } });
  mkdirSync(screenshotDir, { recursive: true });
}, 120_000);
afterAll(async () => {
  await host?.stop();
  await service?.stop();
  await broker?.stop();
  home.remove();
});

const textInEditor = `[...document.querySelectorAll('[data-slate-node="element"]')]
  .map((paragraph) => [...paragraph.querySelectorAll('[data-slate-string]')].map((leaf) => leaf.textContent).join(''))
  .join('\\n')`;
const toastShowing = (text: string) =>
  `return [...document.querySelectorAll('[data-testid="toast"]')].some((toast) => toast.textContent === ${JSON.stringify(text)});`;

/** Waits until the toast titled `text` has slid in; tells whether its one-line title shows whole. */
const toastIn = (text: string) =>
  until<{ whole: boolean }>(host, `
    const toast = [...document.querySelectorAll('[data-testid="toast"]')].find((toast) => toast.textContent === ${JSON.stringify(text)});
    const title = toast && [...toast.querySelectorAll('[dir]')].find((node) => node.textContent === ${JSON.stringify(text)});
    return title && toast.getBoundingClientRect().top >= 12 ? { whole: title.scrollWidth <= title.clientWidth } : null;`);

/** Selects the chapter's snapshots one after the other until the shown one holds `words`. */
async function findInSnapshots(words: string): Promise<void> {
  await clickUntil(host, xid, `document.querySelector('[data-testid="editor-toolbar-category"]')`, `return !!document.querySelector('[data-testid="chapter-menu"]');`);
  const item = showing('本地快照', '[data-testid="chapter-menu"]');
  await until(host, `return !!${item};`);
  // The menu closes before the snapshot screen opens.
  await pressUntil(host, () => host.eval(`${item}?.click(); return null;`), `return !!document.querySelector('[data-testid="screen-LocalBackup"]');`);
  const versions = `[...document.querySelectorAll('[data-testid="screen-LocalBackup"] [role="button"][aria-selected]')]`;
  const count = await until<number>(host, `return ${versions}.length;`);
  for (let index = 0; index < count; index++) {
    const selected = `return ${versions}[${index}].getAttribute('aria-selected') === 'true';`;
    if (index > 0) await clickUntil(host, xid, `${versions}[${index}]`, selected);
    // The text shows once the comparison of the selected version is ready.
    const shown = await until<string>(host, `
      const text = document.querySelector('[data-testid="screen-LocalBackup"] [data-testid="version-text"][data-complete="true"]');
      return ${versions}[${index}].getAttribute('aria-selected') === 'true' && text ? text.textContent || ' ' : null;`);
    if (shown.includes(words)) return;
  }
  expect.fail(`no snapshot holds "${words}"`);
}

/** Once the server holds `holding` in the chapter, the other device writes `text` over all of it. */
async function rewriteElsewhere(holding: string, text: string): Promise<void> {
  const chapterRow = async () => (await elsewhere.records(Tables.content)).find((row) => String(row.content ?? '').includes(holding));
  await expect.poll(chapterRow, { timeout: 90_000, interval: 500 }).toBeDefined();
  await elsewhere.push(Tables.content, [{ ...(await chapterRow())!, content: text, updated_at: Date.now() }]);
}

/** Leaves the snapshot screen by its back button, then the book by the button that closes it. */
async function leaveSnapshotsAndBook(): Promise<void> {
  await clickUntil(host, xid, `[...document.querySelectorAll('[data-testid="stack-back"]')].find((b) => b.getBoundingClientRect().width > 0)`, `return !document.querySelector('[data-testid="screen-LocalBackup"]');`);
  await until(host, editorReady);
  await clickUntil(host, xid, `document.querySelector('[data-testid="book-close"]')`, `return !document.querySelector('[data-testid="screen-Editor"]');`);
}

const focusEditor = () =>
  clickUntil(host, xid, `document.querySelector('[data-slate-editor]')`, `return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`);

describe('one chapter rewritten by the account’s other device', () => {
  it('says where the words saved here went when the other device replaces them', { timeout: 300_000 }, async () => {
    const email = 'host-shared-chapter@example.com';
    const here = await codeLogin(service, email);
    await logInWithToken(host, here.token!);
    ({ xid } = await createAndOpenBook(host, 'Shared', here.token!));
    elsewhere = otherDevice(await codeLogin(service, email));

    // Written with real keys and saved with Ctrl+S, as the writer does.
    await focusEditor();
    await xdotool('type', '--delay', '20', 'A2. A3.');
    await until(host, `return ${textInEditor}.endsWith('A2. A3.');`);
    await xdotool('key', 'ctrl+s');
    await until(host, toastShowing('保存成功'));
    const savedHere = (await host.eval<string>(`return ${textInEditor};`)).trim();

    await rewriteElsewhere('A2. A3.', '乙重写的全文。');
    await until(host, `return ${textInEditor} === '乙重写的全文。';`, 90_000);
    const notice = await toastIn('他处改写，本机内容已存为本地快照！');
    await host.screenshot(`${screenshotDir}shared-chapter-own-words-kept.png`);
    expect(notice.whole, 'the toast shows its whole title').toBe(true);

    await findInSnapshots(savedHere);
    await stillPage(host);
    await host.screenshot(`${screenshotDir}shared-chapter-snapshot.png`);
    await leaveSnapshotsAndBook();
  });

  it('says where the other device’s text went when it arrives while the writer’s words are unsaved', { timeout: 300_000 }, async () => {
    await until(host, `
      const cover = [...document.querySelectorAll('[data-testid="screen-BookShelf"] div')]
        .find((d) => d.style.cursor === 'pointer' && d.textContent === 'Shared');
      cover?.click();
      return !!cover;`);
    await until(host, editorReady);
    await until(host, `return ${textInEditor} === '乙重写的全文。';`);
    await focusEditor();
    await xdotool('key', 'ctrl+End');

    // A letter typed, then a composition opened: the autosave waits for the composition, so the
    // letter stays unsaved. A page timer set now fires after the autosave's next tick, by which
    // time a save that came between the two has shown; then the letter is typed again.
    for (;;) {
      await xdotool('key', 'y');
      await host.ime({ preedit: 'hao' });
      await host.eval('await new Promise((resolve) => setTimeout(resolve, 3_100)); return null;');
      if (await host.eval(`return !!${showing('等待保存')};`)) break;
      await host.ime({ commit: '' });
    }
    const unsaved = (await host.eval<string>(`return ${textInEditor};`)).trim();

    await rewriteElsewhere('乙重写的全文。', '乙再写的全文。');
    const notice = await toastIn('他处改写，对方内容已存为本地快照！');
    await host.screenshot(`${screenshotDir}shared-chapter-other-text-kept.png`);
    expect(notice.whole, 'the toast shows its whole title').toBe(true);
    expect((await host.eval<string>(`return ${textInEditor};`)).trim()).toBe(unsaved);

    // The composition ends, and the writer's words are saved over the other device's.
    await host.ime({ commit: '好' });
    await xdotool('key', 'ctrl+s');
    await until(host, toastShowing('保存成功'));
    await findInSnapshots('乙再写的全文。');
    await leaveSnapshotsAndBook();
  });
});
