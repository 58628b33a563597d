import '../../foundation/testing/jsdom';
import { describe, expect, it } from 'vitest';
import { batchRows, isAllSelected, reduceSelection, selectStep, toggleVolume, totalIds, trashIds, volumeChapterIds } from './batchRows';

// 卷一 holds a and b, 卷二 holds c, 卷三 is empty.
const volumes = [
  { id: 'v1', name: '卷一' },
  { id: 'v2', name: '卷二' },
  { id: 'v3', name: '卷三' },
];
const chapter = (id: string, parentId: string, count: number) => ({ id, name: id, parentId, count, updatedAt: 0 });
const chapters = [chapter('a', 'v1', 100), chapter('b', 'v1', 20), chapter('c', 'v2', 3)];
const groups = volumeChapterIds(volumes, chapters);
const total = totalIds(groups);

describe('the selectable ids', () => {
  it('are each volume’s chapters then the volume, skipping empty volumes', () => {
    expect(total).toEqual(['a', 'b', 'v1', 'c', 'v2']);
  });

  it('drop ids that left the list and follow list order', () => {
    expect(reduceSelection(['v2', 'gone', 'c', 'a'], total)).toEqual(['a', 'c', 'v2']);
  });

  it.each([
    [[], false],
    [['a', 'b', 'v1', 'c'], false],
    [['v2', 'c', 'b', 'a', 'v1'], true],
  ])('all selected for %j: %s', (selection, all) => expect(isAllSelected(reduceSelection(selection, total), total)).toBe(all));

  it('are never all selected in a book without chapters', () => {
    expect(isAllSelected([], totalIds(volumeChapterIds(volumes, [])))).toBe(false);
  });
});

describe('a press on a check box', () => {
  const v1 = ['a', 'b'];
  it.each([
    ['the first chapter checks it alone', [], ['a'], ['a']],
    ['the second chapter checks the volume too', ['a'], ['b'], ['a', 'b', 'v1']],
    ['unchecking a chapter clears the volume', ['a', 'b', 'v1'], ['a'], ['b']],
    ['several ids are added, never toggled', ['a'], ['a', 'b'], ['a', 'b', 'v1']],
  ])('%s', (_, selection, ids, expected) => {
    expect(selectStep(selection, ids, v1, 'v1').sort()).toEqual([...expected].sort());
  });

  it('on a volume checks all its chapters, and again clears them all', () => {
    const checked = toggleVolume(['c'], 'v1', ['a', 'b']);
    expect(checked.sort()).toEqual(['a', 'b', 'c', 'v1']);
    expect(toggleVolume(checked, 'v1', ['a', 'b'])).toEqual(['c']);
  });

  it('on a volume of one chapter selects both and clears both', () => {
    const checked = toggleVolume([], 'v2', ['c']);
    expect(checked.sort()).toEqual(['c', 'v2']);
    expect(toggleVolume(checked, 'v2', ['c'])).toEqual([]);
  });
});

describe('a batch trash', () => {
  it('takes a volume only while every one of its chapters is selected', () => {
    expect(trashIds(['a', 'b', 'v1', 'c'], groups)).toEqual(['a', 'b', 'v1', 'c']);
    // A chapter arrived in 卷一 after it was checked: the volume stays, the checked chapters go.
    const grown = volumeChapterIds(volumes, [...chapters, chapter('d', 'v1', 0)]);
    expect(trashIds(['a', 'b', 'v1'], grown)).toEqual(['a', 'b']);
  });
});

describe('the rows', () => {
  it('show each volume’s figures, and chapters only under unfolded volumes', () => {
    const rows = batchRows(volumes, chapters, ['v1'], ['a']);
    expect(rows.map((row) => [row.uuid, row.message?.replace(/^\d{4}\.\d\d\.\d\d \d\d:\d\d/, 'T'), row.isSelected])).toEqual([
      ['v1', '2章    120字', false],
      ['a', 'T    100字', true],
      ['b', 'T    20字', false],
      ['v2', '1章    3字', false],
      ['v3', '0章    0字', false],
    ]);
    expect(rows[1]).toMatchObject({ section: false, volumeId: 'v1', uuids: ['a', 'b'] });
    expect(rows[4]).toMatchObject({ section: true, unfold: false, uuids: [] });
  });
});
