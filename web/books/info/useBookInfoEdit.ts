// The book information screen's working copy: the stored cover, name and brief, and the writer's
// copy of them, which starts again from the stored values whenever those change (a sync included).
import { useState } from 'react';
import { BookRepository } from '../../data';

export interface BookInfoValues {
  /** The cover's address; "" for none. */
  cover: string;
  name: string;
  /** "" for none. */
  brief: string;
}

const sameValues = (a: BookInfoValues, b: BookInfoValues) => a.cover === b.cover && a.name === b.name && a.brief === b.brief;

/** Nothing to save: the copy equals the stored values, or its name is empty (spaces count as a name). */
export function isSaveDisabled(stored: BookInfoValues | undefined, copy: BookInfoValues | undefined): boolean {
  return !stored || !copy || copy.name === '' || sameValues(stored, copy);
}

/** Only a newly picked image puts a cover into the copy that differs from the stored one. */
export function isNewCover(stored: BookInfoValues | undefined, copy: BookInfoValues | undefined): boolean {
  return !!copy && copy.cover !== '' && copy.cover !== stored?.cover;
}

function useStoredValues(bookId: string | undefined): BookInfoValues | undefined {
  const book = BookRepository.useBookById(bookId);
  const values = book && { cover: book.cover ?? '', name: book.name, brief: book.brief ?? '' };
  // The same values keep their identity, so a change elsewhere in the row keeps the writer's copy.
  const [kept, setKept] = useState(values);
  if (values === undefined ? kept !== undefined : kept === undefined || !sameValues(kept, values)) {
    setKept(values);
    return values;
  }
  return kept;
}

export function useBookInfoEdit(bookId: string | undefined) {
  const stored = useStoredValues(bookId);
  const [edit, setEdit] = useState({ source: stored, copy: stored });
  let current = edit;
  if (edit.source !== stored) {
    current = { source: stored, copy: stored };
    setEdit(current);
  }
  const copy = current.copy;
  const change = (values: Partial<BookInfoValues>) =>
    setEdit((latest) => ({ source: latest.source, copy: latest.copy && { ...latest.copy, ...values } }));
  return {
    stored,
    copy,
    change,
    disabled: isSaveDisabled(stored, copy),
    shouldUploadImage: isNewCover(stored, copy),
  };
}
