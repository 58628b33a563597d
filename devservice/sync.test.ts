// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startService } from './server.mjs';
import { codeLogin } from './testSupport';

const tables = ['t_book', 't_volume', 't_chapter', 't_content', 't_outline', 't_setup', 't_statistics', 't_backup', 't_sensitive_words', 't_preference', 't_note'];
const pullPath = (since: number | null) => `/writer/sync/pull?last_pulled_at=${since}&schema_version=1&migration=null&paged=true`;
const pushPath = (since: number) => `/writer/sync/push?last_pulled_at=${since}`;

type Client = Awaited<ReturnType<typeof codeLogin>>;
type TableChanges = { created: object[]; updated: object[]; deleted: string[] };

function changeSet(parts: Record<string, Partial<TableChanges>>): Record<string, TableChanges> {
  return Object.fromEntries(tables.map((t) => [t, { created: [], updated: [], deleted: [], ...parts[t] }]));
}

/** Pulls page after page as the sync driver does; returns the pages and the final timestamp. */
async function pullAll(client: Client, since: number | null) {
  const pages = [];
  for (;;) {
    const reply = await client.get(pullPath(since));
    expect(reply).toMatchObject({ status: 200, enciphered: true });
    pages.push(reply.data);
    expect(reply.data.timestamp).toBeGreaterThan(since ?? 0);
    since = reply.data.timestamp;
    if (!reply.data.continueSync) return { pages, timestamp: since as number };
  }
}

const records = (pages: any[], kind: 'updated' | 'deleted') =>
  pages.flatMap((p) => tables.flatMap((t) => p.changes[t][kind].map((r: any) => (kind === 'updated' ? { table: t, ...r } : { table: t, id: r }))));

const book = { id: 'b1', status: 0, created_at: 1, updated_at: 1, name: '长夜', sort: 0, parent_id: '1', brief: null, cover: null, type: 0 };
const volume = { id: 'v1', status: 0, created_at: 2, updated_at: 2, name: '第一卷', sort: 0, parent_id: 'b1', brief: null };
const chapters = ['c1', 'c2', 'c3'].map((id, i) => ({ id, status: 0, created_at: 3, updated_at: 3, name: `第${i + 1}章`, sort: i, parent_id: 'v1', count: 4 }));
const content = { id: 'c1', status: 0, created_at: 3, updated_at: 3, content: '夜色如墨' };
const local = (record: object, status: 'created' | 'updated') => ({ ...record, _status: status, _changed: status === 'updated' ? 'name' : '' });

let service: Awaited<ReturnType<typeof startService>>;
beforeAll(async () => {
  service = await startService({ pageSize: 2, print: () => {} });
});
afterAll(() => service.stop());

describe('sync between two logins of one account', () => {
  it('carries a push to the other login in pages, and rejects a push over unpulled changes', async () => {
    const desk = await codeLogin(service, 'author@example.com');
    const laptop = await codeLogin(service, 'author@example.com');

    const first = await pullAll(desk, null);
    expect(first.pages).toHaveLength(1);
    expect(Object.keys(first.pages[0].changes).sort()).toEqual([...tables].sort());

    const pushed = await desk.post(
      pushPath(first.timestamp),
      changeSet({ t_book: { created: [local(book, 'created')] }, t_volume: { created: [local(volume, 'created')] }, t_chapter: { created: chapters.map((c) => local(c, 'created')) }, t_content: { created: [local(content, 'created')] } }),
    );
    expect(pushed).toMatchObject({ status: 200, data: true });

    // Six records in pages of at most two.
    const seen = await pullAll(laptop, null);
    expect(seen.pages).toHaveLength(3);
    for (const page of seen.pages.slice(0, -1)) expect(page.continueSync).toBe(true);
    expect(seen.pages.at(-1).continueSync).toBe(false);
    for (const page of seen.pages) expect(records([page], 'updated').length).toBeLessThanOrEqual(2);
    const received = records(seen.pages, 'updated');
    expect(received.map((r) => r.id).sort()).toEqual(['b1', 'c1', 'c1', 'c2', 'c3', 'v1']);
    expect(received.find((r) => r.table === 't_book')).toEqual({ table: 't_book', ...book });
    for (const record of received) expect(Object.keys(record).some((k) => k.startsWith('_'))).toBe(false);

    // The laptop renames a chapter and deletes another; the desk has not pulled that yet.
    const renamed = { ...chapters[0], name: '序章', updated_at: 9 };
    expect((await laptop.post(pushPath(seen.timestamp), changeSet({ t_chapter: { updated: [local(renamed, 'updated')], deleted: ['c3'] } }))).data).toBe(true);

    const stale = await desk.post(pushPath(first.timestamp), changeSet({ t_volume: { updated: [local({ ...volume, name: '上卷' }, 'updated')] } }));
    expect(stale.status).not.toBe(200);
    expect(stale.message).toMatch(/[\u4e00-\u9fff]/);

    // Pulling first lets the same push through.
    const caughtUp = await pullAll(desk, first.timestamp);
    expect(records(caughtUp.pages, 'updated').filter((r) => r.table === 't_chapter')).toContainEqual({ table: 't_chapter', ...renamed });
    expect(records(caughtUp.pages, 'deleted')).toContainEqual({ table: 't_chapter', id: 'c3' });
    const retried = await desk.post(pushPath(caughtUp.timestamp), changeSet({ t_volume: { updated: [local({ ...volume, name: '上卷' }, 'updated')] } }));
    expect(retried.data).toBe(true);

    // Nothing is lost at page edges: the laptop's incremental pull has exactly the volume.
    const next = await pullAll(laptop, seen.timestamp);
    expect(records(next.pages, 'updated').map((r) => r.id)).toContain('v1');
  });

  it('keeps each login of another account apart', async () => {
    const stranger = await codeLogin(service, 'stranger@example.com');
    const { pages } = await pullAll(stranger, null);
    expect(records(pages, 'updated')).toEqual([]);
  });

  it('lists the server versions of a chapter text newest first, page by page', async () => {
    const client = await codeLogin(service, 'versions@example.com');
    let since = (await pullAll(client, null)).timestamp;
    for (const text of ['一', '一二', '一二三']) {
      await client.post(pushPath(since), changeSet({ t_content: { updated: [local({ ...content, content: text }, 'updated')] } }));
      since = (await pullAll(client, since)).timestamp;
    }
    const first = (await client.post('/writer/backup/queryBackupList', { recordId: 'c1', limit: 2 })).data;
    expect(first.list.map((v: any) => v.content)).toEqual(['一二三', '一二']);
    const second = (await client.post('/writer/backup/queryBackupList', { recordId: 'c1', limit: 2, lastId: first.nextId })).data;
    expect(second.list.map((v: any) => v.content)).toEqual(['一']);
    expect(second.nextId).toBeNull();
    expect(second.list[0].createTime).toEqual(expect.any(String));
  });
});
