// Sync driver benchmark, in Chromium on real IndexedDB against the local stand-in service. It
// prints figures beside a floor measured in the same run and never fails on time.
//
//   first sync   a logged-in page with an empty database pulls RECORDS books in pages of PAGE
//                through the data provider (run after run, each page's continuation starting
//                the next), up to the end of the last run; the floor fetches and parses the same
//                pull requests without the driver.
//   push         CHANGES of those books are renamed in one write; the provider pushes them, up to
//                the end of the run; the floor posts the same JSON bytes without the driver.
//
//   node bench/sync.mjs [--records 10000] [--page 500] [--changes 5000]
// Builds the sync test page (e2e/fixtures/sync-harness.config.ts) first.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startService } from '../devservice/server.mjs';
import { launchChromium, option, serveHarness } from './support.mjs';

const RECORDS = option('records', 10_000);
const PAGE = option('page', 500);
const CHANGES = Math.min(option('changes', 5_000), RECORDS);

const { url: pageUrl, server: pageServer } = await serveHarness('e2e/fixtures/sync-harness.config.ts');

const service = await startService({ pageSize: PAGE, print: () => {} });

/** Logs in (registering on first use) with the code the service printed; resolves to the token. */
async function logIn(email) {
  const post = (path, body) =>
    fetch(service.url + path, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body) });
  await post('/authorize/login/sendCode', { account: email });
  const reply = await post('/authorize/login/loginByCode', { account: email, code: service.codeFor(email), deviceInfo: { name: 'bench' } });
  const token = reply.headers.get('authorization')?.replace(/^Bearer /, '');
  if (!token) throw new Error(`login of ${email} failed`);
  return token;
}

const tables = ['t_book', 't_volume', 't_chapter', 't_content', 't_outline', 't_setup', 't_statistics', 't_backup', 't_sensitive_words', 't_preference', 't_note'];

/** Puts RECORDS books on the server as another device of the account would. */
async function fillAccount(token) {
  const changes = Object.fromEntries(tables.map((t) => [t, { created: [], updated: [], deleted: [] }]));
  const time = Date.now();
  changes.t_book.updated = Array.from({ length: RECORDS }, (_, i) => ({
    id: `book-${i}`, status: 0, created_at: time, updated_at: time, name: `第${i + 1}本书`, sort: i, parent_id: '1',
    brief: '一段不长不短的简介，用来让每一行都有些分量。', cover: null, type: 0, _status: 'updated', _changed: '',
  }));
  const reply = await fetch(`${service.url}/writer/sync/push?last_pulled_at=0`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
    body: JSON.stringify(changes),
  });
  if ((await reply.json()).status !== 200) throw new Error('filling the account failed');
}

const profile = mkdtempSync(join(tmpdir(), 'yanzhou-bench-sync-'));
const ms = (value) => `${value.toFixed(0)} ms`;
const ratio = (value, floor) => `${(value / floor).toFixed(1)}×`;

let context;
try {
  const token = await logIn('bench@example.com');
  const spareToken = await logIn('bench-floor@example.com');
  await fillAccount(token);

  context = await launchChromium(profile);
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(pageUrl);
  await page.waitForFunction(() => 'syncPage' in window);
  await page.evaluate(({ url, token }) => window.syncPage.logIn(url, token), { url: service.url, token });

  const first = await page.evaluate(() => window.syncPage.mountProvider('bench-user'));
  if (first.books !== RECORDS) throw new Error(`the first sync left ${first.books} of ${RECORDS} books`);
  const pullFloor = await page.evaluate(({ queries, token }) => window.syncPage.fetchPulls(queries, token), {
    queries: first.pulls.map((pull) => pull.query),
    token,
  });

  const push = await page.evaluate((count) => window.syncPage.changeAndPush(count), CHANGES);
  if (push.unsynced || !push.pushBody) throw new Error('the provider did not push the changes');
  const pushFloor = await page.evaluate(({ body, token }) => window.syncPage.postPush(body, token), { body: push.pushBody, token: spareToken });
  if (pushFloor.status !== 200) throw new Error('the floor push was refused');

  const pushKb = Buffer.byteLength(push.pushBody) / 1024;
  console.log(`first sync of ${RECORDS} records in pages of ${PAGE} (${first.pulls.length} pulls):`);
  console.log(`  driver ${ms(first.ms)}   floor (same pulls, fetch + JSON) ${ms(pullFloor)}   ${ratio(first.ms, pullFloor)}`);
  const inRequests = first.pulls.reduce((sum, pull) => sum + pull.ms, 0);
  console.log(`  of the driver's time, in pull requests (with deciphering the replies): ${ms(inRequests)}`);
  console.log(`push of ${CHANGES} changed records (${pushKb.toFixed(0)} KiB):`);
  console.log(`  driver ${ms(push.ms)}   floor (same bytes posted) ${ms(pushFloor.ms)}   ${ratio(push.ms, pushFloor.ms)}`);
  console.log('driver times run to the end of the last run, including its 100 ms finish after each run.');
} finally {
  await context?.close();
  await service.stop();
  pageServer.close();
  rmSync(profile, { recursive: true, force: true });
}
