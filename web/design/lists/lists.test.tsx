import type { ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { render } from '../../foundation/testing/render';
import { CoverGrid } from '../covers/CoverGrid';
import { gridViewMetrics } from '../covers/coverGeometry';
import { gridViewColors, GridView } from '../covers/GridView';
import { normalPalette } from '../theme/palettes';
import { largeListColors } from './LargeList';
import { SheetHeaderCard } from './SheetHeaderCard';
import { ListTypes } from './listTypes';
import { SortableListView } from './SortableList';

const Empty = () => <p>还没有创建书籍哦～</p>;

const engines: [string, (data: [] | undefined, empty?: ReactElement | typeof Empty) => ReactElement][] = [
  ['cover grid', (data, empty) => <CoverGrid data={data} {...gridViewMetrics(400)} colors={gridViewColors(normalPalette)} ListEmptyComponent={empty} />],
  [
    'sortable list',
    (data, empty) => (
      <SortableListView data={data} listType={ListTypes.section} itemHeight={65} {...largeListColors(normalPalette)} ListEmptyComponent={empty} />
    ),
  ],
];

describe.each(engines)('the %s', (_, engine) => {
  it.each([
    ['a component type', Empty],
    ['an element', <Empty />],
  ])('shows %s given as its empty component for empty data', (_, empty) => {
    expect(render(engine([], empty)).container.textContent).toBe('还没有创建书籍哦～');
  });

  it('shows nothing without data, even with an empty component', () => {
    expect(render(engine(undefined, Empty)).container.innerHTML).toBe('');
  });
});

describe('grid view', () => {
  it('draws its covers, in their columns, in the render that mounts it, before any layout event', () => {
    // jsdom lays nothing out and sends no layout events: every element reports a page's widths.
    const offset = vi.spyOn(HTMLElement.prototype, 'offsetWidth', 'get').mockReturnValue(960);
    const client = vi.spyOn(HTMLElement.prototype, 'clientWidth', 'get').mockReturnValue(900);
    const box = vi.spyOn(Element.prototype, 'getBoundingClientRect').mockReturnValue(new DOMRect(0, 0, 960, 700));
    try {
      const books = ['甲', '乙', '丙', '丁'].map((name, index) => ({ uuid: `book-${index}`, name }));
      const { container } = render(<GridView data={books} />);
      expect(container.textContent).toContain('甲乙丙丁');
      const grid = [...container.querySelectorAll<HTMLElement>('div')].find((element) => element.style.display === 'grid');
      // A grid 900 wide holds seven covers of the widest size, 100, with their spacing.
      expect(grid?.style.gridTemplateColumns).toBe('repeat(7, 100px)');
    } finally {
      for (const spy of [offset, client, box]) spy.mockRestore();
    }
  });
});

describe('sheet header card', () => {
  it.each([
    [{ name: '长夜', count: 1200 }, '长夜字数：1200字'],
    [{}, '字数：0字'],
  ])('%j reads %j', (props, text) => {
    expect(render(<SheetHeaderCard icon="quarn-book-fill" {...props} />).container.textContent).toBe(text);
  });
});
