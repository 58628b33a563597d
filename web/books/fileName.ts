// Names for files the writer exports into Downloads. The host writes only a single file name that
// is not hidden, so a book called "a/b" or ".notes" must still get a name it accepts.

/** `name` as one visible path component: separators and control characters become "_", leading dots go. */
export function safeFileName(name: string): string {
  const single = name.replace(/[/\\\u0000-\u001f\u007f]/g, '_').replace(/^\.+/, '');
  return single.trim() === '' ? '未命名' : single;
}
