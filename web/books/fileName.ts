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
 * Separators, control characters, line and paragraph separators, and the controls that change the
 * direction text is shown in: with one of these a listing shows another name than the file has
 * ("\u202Etxt.exe" reads as "exe.txt"), and the host refuses the name.
 */
const unsafeCharacters = /[/\\\u0000-\u001f\u007f-\u009f\u2028\u2029\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;

/**
 * `name` as one visible path component that leaves room for a four-character extension:
 * unsafe characters become "_", leading dots go, and a long name is cut.
 */
export function safeFileName(name: string): string {
  const single = cutToBytes(name.replace(unsafeCharacters, '_').replace(/^\.+/, ''), maxNameBytes);
  return single.trim() === '' ? '未命名' : single;
}
