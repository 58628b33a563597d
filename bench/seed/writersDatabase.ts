// Fills the logged-out database of the page it runs in, through the app's own data layer, with a
// writer's books: each book one volume of chapters, each chapter its text and local backups of
// it. Built as one script for the host's page (see build.mjs); never part of the app.
import { BookRepository, DBManager, RecordStatus, Tables, VolumeRepository } from '../../web/data';

export interface WritersDatabase {
  books: number;
  chapters: number;
  /** Characters per chapter text and per backup. */
  text: number;
  backups: number;
}

// Ideographs with the punctuation and paragraph breaks of prose, different for every seed.
const punctuation = '，。！？“”、；：';
function prose(seed: number, length: number): string {
  let state = seed * 2654435761 + 1;
  const next = () => (state = (Math.imul(state, 1103515245) + 12345) >>> 0);
  let text = '';
  while (text.length < length) {
    const roll = next() % 100;
    if (roll === 0 && text.length > 0) text += '\n';
    else if (roll < 8) text += punctuation[next() % punctuation.length];
    else text += String.fromCharCode(0x4e00 + (next() % 3000));
  }
  return text.slice(0, length);
}

const chaptersPerWrite = 20;

/** Writes the books, their chapters and backups, then the whole database to storage. */
export async function seedWritersDatabase({ books, chapters, text, backups }: WritersDatabase): Promise<{ seconds: number }> {
  const started = performance.now();
  DBManager.init();
  const db = DBManager.database;
  const volumeIds: string[] = [];
  for (let book = 0; book < books; book += 1) {
    const bookId = await BookRepository.saveBook({ name: `书籍${book + 1}` });
    volumeIds.push(await VolumeRepository.saveVolume({ name: '第一卷', parentId: bookId }));
  }
  // Chapters go to the books in turn, so every book holds about the same number.
  for (let first = 0; first < chapters; first += chaptersPerWrite) {
    await db.write(async () => {
      const rows = [];
      for (let index = first; index < Math.min(chapters, first + chaptersPerWrite); index += 1) {
        const chapter = db.get(Tables.chapter).prepareCreate((row: any) => {
          row.name = `第${Math.floor(index / books) + 1}章`;
          row.parentId = volumeIds[index % books];
          row.sort = Math.floor(index / books);
          row.count = text;
          row.status = RecordStatus.Normal;
        });
        rows.push(chapter);
        rows.push(
          db.get(Tables.content).prepareCreate((row: any) => {
            row._raw.id = chapter.id;
            row.content = prose(index, text);
            row.status = RecordStatus.Normal;
          }),
        );
        for (let backup = 0; backup < backups; backup += 1) {
          rows.push(
            db.get(Tables.backup).prepareCreate((row: any) => {
              row.recordId = chapter.id;
              row.content = prose(index * 1000 + backup + 1, text);
            }),
          );
        }
      }
      await db.batch(rows);
    });
  }
  await DBManager.flush();
  return { seconds: (performance.now() - started) / 1000 };
}
