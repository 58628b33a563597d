import { describe, expect, it } from 'vitest';
import { columnCount, fillerCount, gridViewMetrics, headerBlockHeight, nameLabelMetrics, windowRows } from './coverGeometry';

describe('grid view sizes by width', () => {
  it.each([
    // width, side inset, line spacing, inter-item spacing, item width
    [320, 18, 25, 12, 250 / 3],
    [375, 18, 25, 12, 100],
    [376, 30, 30, 18, 90],
    [420, 30, 30, 18, 100],
    [1200, 30, 30, 18, 100],
  ])('at %i wide: side %i, line %i, inter-item %i, item %f wide', (width, side, line, interitem, itemWidth) => {
    const metrics = gridViewMetrics(width);
    expect(metrics.itemSize.width).toBeCloseTo(itemWidth);
    expect(metrics.itemSize.height).toBeCloseTo(1.28 * itemWidth);
    expect(metrics.minimumLineSpacing).toBe(line);
    expect(metrics.minimumInteritemSpacing).toBe(interitem);
    expect(metrics.contentInset).toEqual({ top: 18, bottom: 18, left: side, right: side });
  });

  it('takes the bottom inset it is given', () => {
    expect(gridViewMetrics(800, 100).contentInset.bottom).toBe(100);
  });
});

describe('columns and fillers', () => {
  const [item, line] = [100, 30];
  it.each([
    ['far narrower than a cover', 40, 1],
    ['one pixel narrower than a column plus half a line spacing', item + line / 2 - 1, 1],
    ['exactly two columns with their gap', 2 * item + line / 2, 2],
    ['one pixel short of two columns', 2 * item + line / 2 - 1, 1],
    ['a desktop shelf', 740, 6],
  ])('a grid %s holds %i column(s)', (_, width, columns) => {
    expect(columnCount(width, item, line)).toBe(columns);
  });

  it.each([
    [7, 3, 2],
    [6, 3, 0],
    [1, 3, 2],
    [0, 3, 0],
    [5, 1, 0],
  ])('%i covers in %i columns get %i filler(s)', (items, columns, fillers) => {
    expect(fillerCount(items, columns)).toBe(fillers);
  });
});

describe('header block', () => {
  it.each([
    ['no header', undefined, 0],
    ['a header of height 0', { height: 0, contentInset: { top: 5, bottom: 35 } }, 0],
    ['the shelf header', { height: 164, contentInset: { left: 7, right: 7, bottom: 35 } }, 199],
    ['a header with both insets', { height: 100, contentInset: { top: 10, bottom: 20 } }, 130],
  ])('%s is %i high', (_, header, height) => {
    expect(headerBlockHeight(header)).toBe(height);
  });
});

it('the name label of a shelf cover scales with the cover width over 100', () => {
  expect(nameLabelMetrics({ width: 100, height: 128 })).toEqual({ height: expect.closeTo(30), fontSize: expect.closeTo(12) });
  expect(nameLabelMetrics({ width: 90, height: 115.2 })).toEqual({ height: expect.closeTo(27), fontSize: expect.closeTo(10.8) });
});

describe('rows drawn of a long grid', () => {
  it.each([
    ['a grid below the view top', 50, 100, -200, 600, [0, 10]],
    ['a grid scrolled to its middle', 50, 100, 2000, 600, [14, 32]],
    ['a grid scrolled to its end', 50, 100, 4600, 600, [40, 50]],
    ['a grid shorter than the view', 3, 100, 0, 600, [0, 3]],
    ['rows of no height yet', 7, 0, 0, 600, [0, 7]],
  ])('%s', (_, rows, rowHeight, viewTop, viewHeight, range) => {
    expect(windowRows(rows, rowHeight, viewTop, viewHeight)).toEqual(range);
  });
});
