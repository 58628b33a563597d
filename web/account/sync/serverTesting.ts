// Test support for the server side of sync: another login of the account that plays the user's
// other device, reading and writing the server copy through the sync paths as a client would.
import { expect } from 'vitest';
import type { codeLogin } from '../../../devservice/testSupport';
import { Tables } from '../../data/schema';
import type { SyncChangeSet } from './protocol';

type Client = Awaited<ReturnType<typeof codeLogin>>;
type RawRecord = Record<string, unknown> & { id: string };

/** The user's other device: reads and writes the server copy through the sync paths. */
export function otherDevice(client: Client) {
  let lastPulledAt: number | null = null;
  const rows = new Map<string, RawRecord>();

  async function pullAll() {
    for (;;) {
      const query = `last_pulled_at=${lastPulledAt}&schema_version=1&migration=null&paged=true`;
      const reply = await client.get(`/writer/sync/pull?${query}`);
      expect(reply.status).toBe(200);
      for (const [table, { updated, deleted }] of Object.entries(reply.data.changes as SyncChangeSet)) {
        for (const record of updated) rows.set(`${table}/${record.id}`, record as RawRecord);
        for (const id of deleted) rows.delete(`${table}/${id}`);
      }
      lastPulledAt = reply.data.timestamp;
      if (!reply.data.continueSync) return;
    }
  }

  return {
    /** The server's live records of a table, as of now. */
    async records(table: string): Promise<RawRecord[]> {
      await pullAll();
      return [...rows].filter(([key]) => key.startsWith(`${table}/`)).map(([, record]) => record);
    },
    /**
     * Writes records to the server as this device's local updates. A push that the server refuses
     * because the account's other device wrote since the pull before it (409) is made again after
     * another pull, as a client does.
     */
    async push(table: string, records: RawRecord[]): Promise<void> {
      const changes = emptyChangeSet();
      changes[table].updated = records.map((record) => ({ ...record, _status: 'updated', _changed: '' }));
      let reply;
      // A few tries are plenty: the tests' own device writes now and then, not all the time.
      for (let attempt = 0; attempt < 10 && (!reply || reply.status === 409); attempt++) {
        await pullAll();
        reply = await client.post(`/writer/sync/push?last_pulled_at=${lastPulledAt}`, changes);
      }
      expect(reply).toMatchObject({ status: 200, data: true });
    },
  };
}

export type OtherDevice = ReturnType<typeof otherDevice>;

/** A change set with every table and no change. */
export function emptyChangeSet(): SyncChangeSet {
  return Object.fromEntries(Object.values(Tables).map((table) => [table, { created: [], updated: [], deleted: [] }]));
}

/** A book as the server stores it. */
export function serverBook(id: string, fields: Record<string, unknown> = {}): RawRecord {
  const time = 1_700_000_000_000;
  return {
    id,
    status: 0,
    created_at: time,
    updated_at: time,
    name: id,
    sort: 0,
    parent_id: '1',
    brief: null,
    cover: null,
    type: 0,
    ...fields,
  };
}
