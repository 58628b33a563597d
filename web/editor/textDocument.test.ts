import { describe, expect, it } from 'vitest';
import { isEmptyText, linesOf, paragraphsOf, plainTextOf, reportedFormOf } from './textDocument';

const paragraph = (...leaves: string[]) => ({
  type: 'paragraph' as const,
  children: leaves.map((text) => ({ text })),
});

describe('paragraphsOf and plainTextOf', () => {
  // text given to the editor, its paragraphs, and the plain text the editor reports
  it.each([
    ['', [''], ''],
    ['\n', ['', ''], ''],
    ['a\n', ['a', ''], 'a\n'],
    ['\n\nabc', ['', '', 'abc'], 'abc'],
    ['a\nb', ['a', 'b'], 'a\nb'],
    ['x\n\n\ny', ['x', '', '', 'y'], 'x\n\n\ny'],
    // a stored carriage return is text like any other: opening a chapter must not rewrite it
    ['a\r\nb\rc', ['a\r', 'b\rc'], 'a\r\nb\rc'],
    ['  第一章\n\n  正文 ', ['  第一章', '', '  正文 '], '  第一章\n\n  正文 '],
  ])('%j', (text, lines, reported) => {
    const document = paragraphsOf(text);
    expect(document).toEqual(lines.map((line) => paragraph(line)));
    expect(plainTextOf(document)).toBe(reported);
    expect(reportedFormOf(text)).toBe(reported);
    expect(isEmptyText(document)).toBe(reported === '');
  });

  it('joins the leaves of a paragraph and drops only the line feeds at the very start', () => {
    expect(plainTextOf([paragraph(''), paragraph('a', 'b'), paragraph(''), paragraph('c', '', 'd')])).toBe('ab\n\ncd');
    expect(plainTextOf([paragraph(''), paragraph(' '), paragraph('x')])).toBe(' \nx');
  });

  it('keeps a 200,000-character chapter intact', () => {
    const text = Array.from({ length: 2000 }, (_, i) => `第${i}段`.padEnd(99, '字')).join('\n') + '\n';
    expect(text.length).toBe(200_000);
    expect(plainTextOf(paragraphsOf(text))).toBe(text);
  });
});

describe('linesOf', () => {
  it.each([
    ['abc', ['abc']],
    ['a\nb', ['a', 'b']],
    ['a\r\nb', ['a', 'b']],
    ['a\rb', ['a', 'b']],
    ['a\r\n\r\nb\n', ['a', '', 'b', '']],
    ['\r\n', ['', '']],
  ])('%j', (text, lines) => {
    expect(linesOf(text)).toEqual(lines);
  });
});
