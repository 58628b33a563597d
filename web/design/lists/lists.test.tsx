import type { ComponentProps, ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { act, render } from '../../foundation/testing/render';
import { CoverGrid } from '../covers/CoverGrid';
import { gridViewMetrics } from '../covers/coverGeometry';
import { gridViewColors, GridView } from '../covers/GridView';
import { normalPalette } from '../theme/palettes';
import { largeListColors } from './LargeList';
import { SheetHeaderCard } from './SheetHeaderCard';
import { ListTypes } from './listTypes';
import { SortableListView } from './SortableList';

// Every cover the grid draws is counted, so a test sees the renders its covers cost.
const tiles = vi.hoisted(() => ({ rendered: 0 }));
vi.mock('../covers/CoverTile', async (actual) => {
  const original = await actual<typeof import('../covers/CoverTile')>();
  return {
    ...original,
    CoverTile: (props: ComponentProps<typeof original.CoverTile>) => {
      tiles.rendered += 1;
      return <original.CoverTile {...props} />;
    },
  };
});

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

describe('cover grid on a long shelf', () => {
  // jsdom lays nothing out: the scroll element reports a window 700 high at the page's top, and
  // the grid's top lies `gridTop` below it (negative once scrolled down).
  function layOut(gridTop: () => number) {
    vi.spyOn(HTMLElement.prototype, 'clientWidth', 'get').mockReturnValue(900);
    vi.spyOn(Element.prototype, 'getBoundingClientRect').mockImplementation(function (this: Element) {
      return this.classList.contains('ms-container') ? new DOMRect(0, 0, 900, 700) : new DOMRect(0, gridTop(), 900, 20_000);
    });
  }
  const books = Array.from({ length: 300 }, (_, index) => ({ uuid: `book-${index}`, name: `第${index + 1}本` }));

  it('draws each cover once as it mounts, none again while a scroll stays within the drawn rows, and the rows a longer scroll reaches', () => {
    let gridTop = 0;
    layOut(() => gridTop);
    tiles.rendered = 0;
    const { container } = render(<CoverGrid data={books} {...gridViewMetrics(900)} colors={gridViewColors(normalPalette)} />);
    expect(tiles.rendered).toBe(container.textContent!.match(/第\d+本/g)!.length);
    const scroller = container.querySelector<HTMLElement>('.ms-container')!;
    const scrollTo = (top: number) => {
      gridTop = top;
      act(() => void scroller.dispatchEvent(new Event('scroll')));
    };
    expect(container.textContent).toContain('第1本');
    expect(container.textContent).not.toContain('第300本');

    const settled = tiles.rendered;
    // Rows are 146 high (covers 128, spacing 18): the next row comes into reach 60 further down.
    for (const top of [-10, -25, -50]) scrollTo(top);
    expect(tiles.rendered).toBe(settled);

    scrollTo(-5_000);
    expect(tiles.rendered).toBeGreaterThan(settled);
    expect(container.textContent).not.toContain('第1本');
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
