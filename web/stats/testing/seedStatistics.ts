// Statistics rows for tests and benchmarks, written straight into the open database as a sync
// pull would bring them (the editor itself writes only this computer's rows).
import { DBManager } from '../../data/dbManager';
import { RecordStatus } from '../../data/enums';

export interface SeedRow {
  day: string;
  device: string;
  deviceType: number;
  count: number;
  time: number;
}

const rowId = (row: SeedRow) => `${row.day}_${row.device}_${row.deviceType}_0`;

/** Writes the rows not stored yet, in one batch. */
export async function seedStatistics(rows: SeedRow[]): Promise<void> {
  const stored = new Set((await DBManager.statistics.query().fetch()).map((record) => record.id));
  await DBManager.database.write(() =>
    DBManager.database.batch(
      rows
        .filter((row) => !stored.has(rowId(row)))
        .map((row) =>
          DBManager.statistics.prepareCreate((record) => {
            record._raw.id = rowId(row);
            record.day = row.day;
            record.device = row.device;
            record.deviceType = row.deviceType;
            record.inputDeviceType = 0;
            record.count = row.count;
            record.time = row.time;
            record.thinkingTime = 0;
            record.status = RecordStatus.Normal;
          }),
        ),
    ),
  );
}
