// Word counts. A loop over character codes: a regular expression over a 200,000-character
// chapter was measured 45 times slower, and the count runs on every save.
import { WordCountMode } from './enums';

const isLineTerminator = (code: number) => code === 0x0a || code === 0x0d || code === 0x2028 || code === 0x2029;

/** JavaScript's white space and line terminators (the `\s` class). */
function isWhiteSpace(code: number): boolean {
  if (code <= 0x20) return code === 0x20 || (code >= 0x09 && code <= 0x0d);
  if (code < 0xa0) return false;
  return (
    code === 0xa0 ||
    code === 0x1680 ||
    (code >= 0x2000 && code <= 0x200a) ||
    code === 0x2028 ||
    code === 0x2029 ||
    code === 0x202f ||
    code === 0x205f ||
    code === 0x3000 ||
    code === 0xfeff
  );
}

const isCjkIdeograph = (code: number) => code >= 0x4e00 && code <= 0x9fff;

const counts: Record<WordCountMode, (code: number) => boolean> = {
  [WordCountMode.Characters]: (code) => !isLineTerminator(code),
  [WordCountMode.CharactersWithOutSpaces]: (code) => !isWhiteSpace(code),
  [WordCountMode.ChineseCharacters]: isCjkIdeograph,
};

/** Counts UTF-16 code units by the mode's rule; the default counts CJK unified ideographs only. */
export function calculateWordCount(
  text: string | null | undefined,
  mode: WordCountMode = WordCountMode.ChineseCharacters,
): number {
  if (!text) return 0;
  const counted = counts[mode];
  let count = 0;
  for (let i = 0; i < text.length; i++) if (counted(text.charCodeAt(i))) count++;
  return count;
}
