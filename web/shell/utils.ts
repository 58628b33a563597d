// Pure helpers shared by the front-end: identifiers, dates, masked text, archive entry paths and
// small in-memory global states.
import dayjs, { type ConfigType } from 'dayjs';
import { v4 as uuidV4 } from 'uuid';
import { create } from 'zustand';

/** A random version-4 UUID in lower-case 8-4-4-4-12 form. */
function uuid(): string {
  return uuidV4();
}

/** Local time as "YYYY.MM.DD hh:mm" (12-hour clock, no AM/PM marker); no time means now. */
function formatDate(time?: ConfigType): string {
  return dayjs(time).format('YYYY.MM.DD hh:mm');
}

/** Hides the middle four characters of a text of at least 6 characters. */
function maskString(text: unknown, mask = '*'): string {
  if (typeof text !== 'string') return '';
  if (text.length < 6) return text;
  const start = Math.floor((text.length - 4) / 2);
  return text.slice(0, start) + mask.repeat(4) + text.slice(start + 4);
}

export interface NamedId {
  name: string;
  id: string;
}

/** One segment of an archive entry path: a name, "_(", a 36-character id, ")". */
const segmentPattern = /^([\s\S]+)_\(([0-9a-fA-F-]{36})\)$/;

/**
 * Reads "book_(id)/volume_(id)/chapter_(id).txt"; null for anything else. The path is exactly three
 * segments: a name holding "/" (written unescaped), a folder before the book or a path that climbs
 * out of it is no chapter of a book.
 */
function parseZipFileName(path: string): { book: NamedId; volume: NamedId; chapter: NamedId } | null {
  if (!path.endsWith('.txt')) return null;
  const segments = path.slice(0, -'.txt'.length).split('/');
  if (segments.length !== 3) return null;
  const parsed = segments.map((segment) => segmentPattern.exec(segment));
  if (parsed.some((match) => match === null)) return null;
  const [book, volume, chapter] = parsed.map((match) => ({ name: match![1], id: match![2] }));
  return { book, volume, chapter };
}

/** One in-memory value, `initial` (or undefined) at first, and the hook that reads and replaces it. */
function createGlobalState<T>(initial?: T) {
  const useStore = create<{ value: T | undefined }>(() => ({ value: initial }));
  const setValue = (value: T | undefined) => useStore.setState({ value });
  return function useGlobalState(): [T | undefined, (value: T | undefined) => void] {
    return [useStore((state) => state.value), setValue];
  };
}

export const Utils = { uuid, formatDate, maskString, parseZipFileName, createGlobalState };
