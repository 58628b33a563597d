// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { PIECE_LENGTH, withTextsInLine, withTextsOutOfLine } from './textPieces';

const long = (length: number, seed = 0) =>
  Array.from({ length }, (_, i) => String.fromCharCode(0x4e00 + ((seed * 7919 + i * 13) % 20000))).join('');

/** The pieces as a map by number, as reading collects them. */
const numbered = (pieces: readonly unknown[]) => new Map(pieces.map((piece, i) => [i, piece]));

describe('texts stored out of line', () => {
  it.each([
    ['short texts stay in their rows', [{ $loki: 1, content: long(PIECE_LENGTH) }, { $loki: 2, content: null }], 0],
    ['a text one longer than a piece takes two', [{ $loki: 1, content: long(PIECE_LENGTH + 1) }], 2],
    [
      'the texts of several rows and columns are numbered in order',
      [{ $loki: 1, content: long(3 * PIECE_LENGTH, 1), other: 'x' }, { $loki: 2, content: 'short' }, { $loki: 3, content: long(PIECE_LENGTH + 5, 2), brief: long(2 * PIECE_LENGTH, 3) }],
      7,
    ],
    // Slices are kept as they are, so even a split surrogate pair comes back whole.
    ['a surrogate pair across two pieces', [{ $loki: 7, content: 'a'.repeat(PIECE_LENGTH - 1) + '😀' + 'b' }], 2],
  ])('%s, and come back equal', (_, rows, count) => {
    const stored = withTextsOutOfLine(rows);
    expect(stored.pieces).toHaveLength(count);
    expect(stored.pieces.every((piece) => piece.length <= PIECE_LENGTH)).toBe(true);
    // A row with no long text is stored as it is.
    stored.rows.forEach((row, i) => expect(row === rows[i]).toBe(Object.values(rows[i]).every((value) => typeof value !== 'string' || value.length <= PIECE_LENGTH)));
    // What reading sees: the rows through JSON, the pieces as they are.
    expect(withTextsInLine(JSON.parse(JSON.stringify(stored.rows)), numbered(stored.pieces))).toEqual({ rows, unused: [] });
  });

  it('leaves the rows it was given unchanged', () => {
    const row = { $loki: 1, content: long(PIECE_LENGTH * 2) };
    withTextsOutOfLine([row]);
    expect(row.content).toHaveLength(PIECE_LENGTH * 2);
  });

  it.each([
    ['a missing piece makes its row invalid and costs no other row', (pieces: Map<number, unknown>) => pieces.delete(1), [null, 'keep'], []],
    ['a piece that is not a text does too', (pieces: Map<number, unknown>) => pieces.set(0, { text: 'x' }), [null, 'keep'], []],
    ['a piece no row claims is reported', (pieces: Map<number, unknown>) => pieces.set(9, 'stray'), ['whole', 'keep'], [9]],
  ])('%s', (_, damage, contents, unused) => {
    const rows = [
      { $loki: 1, content: long(PIECE_LENGTH + 10) },
      { $loki: 2, content: long(PIECE_LENGTH + 20, 5) },
    ];
    const stored = withTextsOutOfLine(rows);
    const pieces = numbered(stored.pieces);
    damage(pieces);
    const read = withTextsInLine(JSON.parse(JSON.stringify(stored.rows)), pieces);
    const expected = contents.map((content, i) => (content === null ? null : rows[i]));
    expect(read).toEqual({ rows: expected, unused });
  });
});
