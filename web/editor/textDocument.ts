// The chapter document: a list of paragraphs, each holding text leaves, and the plain text it
// stands for. One paragraph per line keeps every edit local: a whole chapter in one leaf makes
// each keystroke re-render and re-measure the entire chapter.
import type { BaseEditor, BaseRange, Descendant } from 'slate';
import type { HistoryEditor } from 'slate-history';
import type { ReactEditor } from 'slate-react';

export interface TextLeaf {
  text: string;
  /** Set on the rendered leaves of the paragraphs at the selection's ends, never stored. */
  caret?: boolean;
}

/** The range of a paragraph at one end of the selection, marked for the view. */
export type CaretRange = BaseRange & { caret: true };

export interface ParagraphElement {
  type: 'paragraph';
  children: TextLeaf[];
}

declare module 'slate' {
  interface CustomTypes {
    Editor: BaseEditor & ReactEditor & HistoryEditor;
    Element: ParagraphElement;
    Text: TextLeaf;
  }
}

/** Line feeds at the very start of a text. */
const leadingLineFeeds = /^\n+/;

/**
 * The plain text of a document: its paragraphs joined by "\n", without the line feeds at the very
 * start (so empty leading paragraphs vanish). Built with one join, never by growing a string.
 */
export function plainTextOf(document: readonly Descendant[]): string {
  const lines = new Array<string>(document.length);
  for (let index = 0; index < document.length; index++) lines[index] = textOf(document[index]);
  const text = lines.join('\n');
  let start = 0;
  while (text.charCodeAt(start) === lineFeed) start++;
  return start === 0 ? text : text.slice(start);
}

const lineFeed = 10;

function textOf(block: Descendant): string {
  if (!('children' in block)) return block.text;
  const { children } = block;
  return children.length === 1 ? children[0].text : children.map((leaf) => leaf.text).join('');
}

/** Whether the plain text of a document is empty, i.e. every leaf is; stops at the first text. */
export function isEmptyText(document: readonly Descendant[]): boolean {
  return document.every((block) => ('children' in block ? block.children.every((leaf) => leaf.text === '') : block.text === ''));
}

/**
 * What the editor reports after being given `text`: the text without its leading line feeds.
 * An owner comparing a report with the text it loaded compares it with this.
 */
export function reportedFormOf(text: string): string {
  return text.replace(leadingLineFeeds, '');
}

/** One paragraph per line of `text`, split at "\n" only, so the plain text gives `text` back. */
export function paragraphsOf(text: string): ParagraphElement[] {
  return paragraphsOfLines(text.split('\n'));
}

export function paragraphsOfLines(lines: readonly string[]): ParagraphElement[] {
  return lines.map((line) => ({ type: 'paragraph', children: [{ text: line }] }));
}

/** The lines of typed or pasted text, where CRLF, CR and LF all end a line. */
export function linesOf(text: string): string[] {
  return text.split(/\r\n|\r|\n/);
}
