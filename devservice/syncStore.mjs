// The server copy of every user's writing data, exchanged by the database library's pull/push
// protocol. Each stored row carries a server stamp: pulls return rows stamped after the client's
// last pull, oldest first, and a page ends at the stamp of its last row so that the next pull
// continues right after it. Stamps come from one clock that never repeats a value and never goes
// below a time it has handed out, so no row can hide behind a timestamp a client already holds.
import { ServiceError } from './errors.mjs';

const base = ['status', 'created_at', 'updated_at'];
const named = [...base, 'name', 'sort', 'parent_id'];

export const tableColumns = Object.freeze({
  t_book: [...named, 'brief', 'cover', 'type'],
  t_volume: [...named, 'brief'],
  t_chapter: [...named, 'count'],
  t_content: [...base, 'content'],
  t_outline: [...named, 'content'],
  t_setup: [...named, 'brief'],
  t_statistics: ['day', 'device', 'device_type', 'input_device_type', 'count', 'time', 'thinking_time', 'status', 'created_at', 'updated_at'],
  t_backup: ['record_id', 'created_at', 'content'],
  t_sensitive_words: [...base, 'name', 'type'],
  t_preference: [...base, 'value'],
  t_note: [...named, 'color', 'images', 'type'],
});
const tableNames = Object.keys(tableColumns);

const MAX_CONTENT_VERSIONS = 50; // server-side versions kept per chapter text

/** Keeps the id and the table's columns: the library's `_status` and `_changed` stay behind. */
function storedRecord(table, raw) {
  const record = { id: String(raw.id) };
  for (const column of tableColumns[table]) if (column in raw) record[column] = raw[column];
  return record;
}

function emptyChanges() {
  return Object.fromEntries(tableNames.map((t) => [t, { created: [], updated: [], deleted: [] }]));
}

export class SyncStore {
  /** @param {{ clock?: number, users?: object }} saved */
  constructor(saved) {
    this.clock = saved?.clock ?? 0;
    // uuid → { rows: { table: { id: { record, stamp, deleted } } }, versions: { chapterId: [...] } }
    this.users = saved?.users ?? {};
  }

  toJSON() {
    return { clock: this.clock, users: this.users };
  }

  /** The current time, remembered so that later stamps are greater. */
  observe() {
    this.clock = Math.max(Date.now(), this.clock);
    return this.clock;
  }

  nextStamp() {
    this.clock = Math.max(Date.now(), this.clock + 1);
    return this.clock;
  }

  space(uuid) {
    this.users[uuid] ??= { rows: Object.fromEntries(tableNames.map((t) => [t, {}])), versions: {} };
    return this.users[uuid];
  }

  /** Rows changed after `since` (null: everything live, for a first sync), at most `pageSize`. */
  pull(uuid, since, pageSize = Infinity) {
    const { rows } = this.space(uuid);
    const pending = [];
    for (const table of tableNames) {
      for (const row of Object.values(rows[table])) {
        if (since === null ? !row.deleted : row.stamp > since) pending.push({ table, row });
      }
    }
    pending.sort((a, b) => a.row.stamp - b.row.stamp);
    const page = pending.slice(0, pageSize);
    const changes = emptyChanges();
    for (const { table, row } of page) {
      if (row.deleted) changes[table].deleted.push(row.record.id);
      else changes[table].updated.push(row.record);
    }
    const continueSync = pending.length > page.length;
    const timestamp = continueSync ? page[page.length - 1].row.stamp : this.observe();
    return { changes, timestamp, continueSync };
  }

  /** Applies a client's change set, unless the server has changes the client has not pulled. */
  push(uuid, lastPulledAt, changes) {
    if (!Number.isFinite(lastPulledAt)) throw new ServiceError('同步参数错误');
    if (!changes || typeof changes !== 'object' || Object.keys(changes).some((t) => !(t in tableColumns))) {
      throw new ServiceError('同步数据格式错误');
    }
    const space = this.space(uuid);
    const newer = tableNames.some((t) => Object.values(space.rows[t]).some((row) => row.stamp > lastPulledAt));
    if (newer) throw new ServiceError('服务器有更新的数据，请先同步', 409);

    for (const [table, { created = [], updated = [], deleted = [] }] of Object.entries(changes)) {
      for (const raw of [...created, ...updated]) {
        const record = storedRecord(table, raw);
        space.rows[table][record.id] = { record, stamp: this.nextStamp(), deleted: false };
        if (table === 't_content') this.keepVersion(space, record);
      }
      for (const id of deleted) {
        const previous = space.rows[table][id]?.record ?? { id: String(id) };
        space.rows[table][id] = { record: previous, stamp: this.nextStamp(), deleted: true };
      }
    }
  }

  keepVersion(space, { id, content }) {
    const versions = (space.versions[id] ??= []);
    if (versions[0]?.content === (content ?? null)) return;
    versions.unshift({ id: String(this.clock), recordId: id, content: content ?? null, createTime: new Date().toISOString() });
    versions.length = Math.min(versions.length, MAX_CONTENT_VERSIONS);
  }

  /** Server-side versions of a chapter's text, newest first, paged by the last id seen. */
  contentVersions(uuid, { recordId, limit = 10, lastId }) {
    const versions = this.space(uuid).versions[recordId] ?? [];
    let start = 0;
    if (lastId) {
      start = versions.findIndex((v) => v.id === String(lastId)) + 1;
      if (start === 0) return { list: [], nextId: null };
    }
    const list = versions.slice(start, start + limit);
    return { list, nextId: start + limit < versions.length ? list[list.length - 1].id : null };
  }
}
