// Names for files the writer exports into Downloads. The host writes only a single file name that
// is not hidden, so a book called "a/b" or ".notes" must still get a name it accepts, and a file
// system takes at most 255 bytes in one name.

/** Bytes a name may take before its extension (".zip", ".txt") within the 255 of a file name. */
const maxNameBytes = 255 - 4;

const encoder = new TextEncoder();

/** The longest start of `name` that is at most `limit` bytes of UTF-8, never splitting a character. */
function cutToBytes(name: string, limit: number): string {
  let bytes = 0;
  let end = 0;
  for (const character of name) {
    bytes += encoder.encode(character).length;
    if (bytes > limit) break;
    end += character.length;
  }
  return name.slice(0, end);
}

/**
 * `name` as one visible path component that leaves room for a four-character extension:
 * separators and control characters become "_", leading dots go, and a long name is cut.
 */
export function safeFileName(name: string): string {
  const single = cutToBytes(name.replace(/[/\\\u0000-\u001f\u007f]/g, '_').replace(/^\.+/, ''), maxNameBytes);
  return single.trim() === '' ? '未命名' : single;
}
