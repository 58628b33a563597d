// Writing text to the system clipboard. A refusal (no permission, no clipboard) is not reported:
// callers announce the copy themselves and the text stays on screen for the writer.

export async function setClipboardText(text: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // nothing to do: the caller's message still names the text
  }
}
