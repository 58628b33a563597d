// Named key-value stores kept in the web view's local storage. Each entry is one item whose key is
// "<store id>\<entry key>" and whose value is text: strings as they are, booleans "true"/"false",
// numbers in decimal, lists and objects as JSON written by the caller. Defaults are never written.
// A stored text that is not what its reader expects ("yes" for a boolean, "abc" for a number,
// "null" for an object) reads as absent: whoever wrote it, it holds no value, and the default applies.
import { useCallback, useRef, useSyncExternalStore } from 'react';

export type StoredValue = string | number | boolean;
/** A hook setter's argument: the new value, or a function of the current one. */
export type SetterArgument<T> = T | ((current: T) => T);
export type Setter<T> = (value: SetterArgument<T>) => void;

function checkKey(key: string): void {
  if (key.length === 0) throw new Error('a stored key may not be empty');
  if (key.includes('\\')) throw new Error(`a stored key may not contain a backslash: ${key}`);
}

const decodeString = (text: string | undefined) => text;
const decodeBoolean = (text: string | undefined) => (text === 'true' ? true : text === 'false' ? false : undefined);

function decodeNumber(text: string | undefined): number | undefined {
  // Number() reads "" and blanks as 0; neither is a stored number.
  if (text === undefined || text.trim() === '') return undefined;
  const value = Number(text);
  return Number.isFinite(value) ? value : undefined;
}

/** Parses stored JSON; text that is not valid JSON, or JSON null, reads as absent rather than failing a render. */
export function decodeObject<T>(text: string | undefined): T | undefined {
  if (text === undefined) return undefined;
  try {
    return (JSON.parse(text) as T | null) ?? undefined;
  } catch {
    return undefined;
  }
}

function resolve<T>(value: SetterArgument<T>, current: T): T {
  return typeof value === 'function' ? (value as (current: T) => T)(current) : value;
}

export function createKeyValueStore(id: string) {
  const listeners = new Map<string, Set<() => void>>();
  const itemKey = (key: string) => `${id}\\${key}`;

  const read = (key: string): string | undefined => localStorage.getItem(itemKey(key)) ?? undefined;

  const notify = (key: string) => {
    for (const listener of [...(listeners.get(key) ?? [])]) listener();
  };

  const subscribe = (key: string, listener: () => void) => {
    let set = listeners.get(key);
    if (!set) listeners.set(key, (set = new Set()));
    set.add(listener);
    return () => {
      set.delete(listener);
      if (set.size === 0) listeners.delete(key);
    };
  };

  function set(key: string, value: StoredValue): void {
    checkKey(key);
    localStorage.setItem(itemKey(key), String(value));
    notify(key);
  }

  function remove(key: string): void {
    checkKey(key);
    localStorage.removeItem(itemKey(key));
    notify(key);
  }

  /** Stores a hook setter's result: text, number or boolean; undefined removes the entry. */
  function store(key: string, value: unknown): void {
    if (value === undefined) remove(key);
    else if (typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean') set(key, value);
    else throw new Error(`cannot store a value of type ${value === null ? 'null' : typeof value} under ${key}`);
  }

  /**
   * The raw stored text of a key for one hook: read once, and again only when a write or removal
   * of that key through this store is notified.
   */
  function useStoredText(key: string): string | undefined {
    const cache = useRef<{ key: string; text: string | undefined }>(undefined);
    if (cache.current?.key !== key) cache.current = { key, text: read(key) };
    const subscribeKey = useCallback(
      (changed: () => void) => {
        const reread = () => {
          cache.current = { key, text: read(key) };
          changed();
        };
        const unsubscribe = subscribe(key, reread);
        // A write between this hook's first read and its subscription is not lost.
        if (read(key) !== cache.current?.text) reread();
        return unsubscribe;
      },
      [key],
    );
    return useSyncExternalStore(subscribeKey, () => cache.current!.text);
  }

  function useValue<T extends StoredValue>(
    key: string,
    decode: (text: string | undefined) => T | undefined,
    fallback: T | undefined,
  ): [T | undefined, Setter<T | undefined>] {
    const value = decode(useStoredText(key)) ?? fallback;
    const setter = useCallback(
      (next: SetterArgument<T | undefined>) => store(key, resolve(next, decode(read(key)) ?? fallback)),
      // `fallback` is a primitive, so the setter only changes with the key or default.
      [key, decode, fallback],
    );
    return [value, setter];
  }

  return {
    id,
    set,
    remove,
    getString: (key: string) => read(key),
    getBoolean: (key: string) => decodeBoolean(read(key)),
    getNumber: (key: string) => decodeNumber(read(key)),
    contains: (key: string) => read(key) !== undefined,
    /** Runs the listener after every write or removal of the key made through this store. */
    addOnValueChangedListener: subscribe,

    useString: (key: string) => useValue(key, decodeString, undefined),
    useBoolean: (key: string) => useValue(key, decodeBoolean, undefined),
    useNumber: (key: string) => useValue(key, decodeNumber, undefined),
    useStringWithDefault: (key: string, fallback: string) =>
      useValue(key, decodeString, fallback) as [string, Setter<string | undefined>],
    useBooleanWithDefault: (key: string, fallback: boolean) =>
      useValue(key, decodeBoolean, fallback) as [boolean, Setter<boolean | undefined>],
    useNumberWithDefault: (key: string, fallback: number) =>
      useValue(key, decodeNumber, fallback) as [number, Setter<number | undefined>],

    /** Parsed JSON or the default; the setter writes JSON text, and undefined or null removes the entry. */
    useObjectWithDefault<T>(key: string, fallback: T): [T, Setter<T | undefined | null>] {
      const text = useStoredText(key);
      const value = decodeObject<T>(text) ?? fallback;
      const setter = useCallback(
        (next: SetterArgument<T | undefined | null>) => {
          const resolved = resolve(next, decodeObject<T>(read(key)) ?? fallback);
          if (resolved === undefined || resolved === null) remove(key);
          else set(key, JSON.stringify(resolved));
        },
        [key, fallback],
      );
      return [value, setter];
    },

    getStringWithDefault: (key: string, fallback: string) => read(key) ?? fallback,
    getBooleanWithDefault: (key: string, fallback: boolean) => decodeBoolean(read(key)) ?? fallback,
    getNumberWithDefault: (key: string, fallback: number) => decodeNumber(read(key)) ?? fallback,
    getObjectWithDefault: <T>(key: string, fallback: T): T => decodeObject<T>(read(key)) ?? fallback,
  };
}

export type KeyValueStorage = ReturnType<typeof createKeyValueStore>;

/** The settings store: user preferences, small state, and the login token and user record. */
export const KeyValueStore = createKeyValueStore('ambit');

/**
 * The token store handed to the API provider. An empty text counts as absent, and clearing a value
 * stores "" rather than removing the entry.
 */
export const queryStore = {
  useValue(key: string): [string | undefined, (value: string | undefined | null) => void] {
    const [text] = KeyValueStore.useString(key);
    const setter = useCallback((value: string | undefined | null) => KeyValueStore.set(key, value ?? ''), [key]);
    return [text === '' ? undefined : text, setter];
  },
  getValue(key: string): string | undefined {
    const text = KeyValueStore.getString(key);
    return text === '' ? undefined : text;
  },
  setValue(key: string, value: string | undefined | null): void {
    KeyValueStore.set(key, value ?? '');
  },
};

/** The store of the writing-calendar setting. */
export const CalendarSettingStore = createKeyValueStore('watermelondb');

/** The library's default store; it keeps the sync status. */
export const DefaultStore = createKeyValueStore('mmkv.default');
