import { Q } from '@nozbe/watermelondb';
import { DBManager } from '../dbManager';
import { BookType, RecordStatus } from '../enums';
import type { BookModel } from '../models';
import { Tables } from '../schema';
import {
  findByIds,
  findNextSort,
  findSafelyById,
  ids,
  inOrder,
  live,
  normalizeName,
  setStatusById,
  trashed,
  updateChanged,
  updateSorts,
  withIds,
  write,
} from './conventions';
import { copyRecords, firstCopy, isAbsent, observeQuery, prefetchObserved, useObserved } from './observe';

const booksQuery = () => DBManager.book.query(live, Q.where('type', BookType.Book), ...inOrder());
/** The key of the shelf's books read before its first render. */
const PREFETCHED_BOOKS = 'books';
const trashBooksQuery = () =>
  DBManager.book.query(trashed, Q.where('type', BookType.Book), Q.sortBy('updated_at', Q.desc));

export interface SaveBookArgs {
  name?: string;
  brief?: string;
  cover?: string;
  parentId?: string;
  type?: BookType;
}

export interface UpdateBookArgs {
  id: string;
  name?: string;
  /** null clears the stored brief; empty or absent keeps it. */
  brief?: string | null;
  cover?: string;
}

export const BookRepository = {
  findBookById: (id: string) => DBManager.book.find(id),
  findBookSafelyById: (id: string) => findSafelyById(DBManager.book, id),
  findBooksByIds: (bookIds: readonly string[]) => findByIds(DBManager.book, bookIds),
  findBooks: () => booksQuery().fetch(),
  findTrashBooks: () => trashBooksQuery().fetch(),
  findBooksCount: () => DBManager.book.query(live).fetchCount(),

  saveBook: ({ name, brief, cover, parentId = '1', type = BookType.Book }: SaveBookArgs): Promise<string> =>
    write(async () => {
      const sort = await findNextSort(DBManager.book, parentId);
      const book = await DBManager.book.create((row) => {
        row.name = normalizeName(name);
        row.sort = sort;
        row.parentId = parentId;
        row.brief = brief ?? null;
        row.cover = cover ?? null;
        row.type = type;
        row.status = RecordStatus.Normal;
      });
      return book.id;
    }),

  /** Writes the given non-empty fields that differ; an empty or absent field keeps its value, a null brief clears it. */
  updateBook: ({ id, name, brief, cover }: UpdateBookArgs): Promise<void> =>
    write(async () => {
      const book = await DBManager.book.find(id);
      await updateChanged<BookModel>(book, {
        name: name ? normalizeName(name) : undefined,
        brief: brief === null ? null : brief ? brief : undefined,
        cover: cover ? cover : undefined,
      });
    }),

  updateBooksSort: (sorts: Readonly<Record<string, number | undefined>>) => updateSorts(DBManager.book, sorts),
  trashBookById: (id: string) => setStatusById(DBManager.book, id, RecordStatus.Trash),
  recoverBookById: (id: string) => setStatusById(DBManager.book, id, RecordStatus.Normal),
  deleteBookById: (id: string) => setStatusById(DBManager.book, id, RecordStatus.Delete),

  observeBooks: () => observeQuery(Tables.book, booksQuery()),
  /** Reads the books for the first `useBooks` to render with. */
  prefetchBooks: () => prefetchObserved(PREFETCHED_BOOKS, booksQuery(), copyRecords),

  useBookById: (id: string | undefined | null) =>
    useObserved(Tables.book, isAbsent(id) ? null : () => DBManager.book.query(withIds([id]), Q.take(1)), [id], firstCopy),
  useBooks: () => useObserved(Tables.book, booksQuery, [], copyRecords, PREFETCHED_BOOKS),
  useBookIds: () => useObserved(Tables.book, booksQuery, [], ids),
  useTrashBooks: () => useObserved(Tables.book, trashBooksQuery, [], copyRecords),
};
