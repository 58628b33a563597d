import type { ReactElement } from 'react';
import { describe, expect, it } from 'vitest';
import { render } from '../../foundation/testing/render';
import { CoverGrid } from '../covers/CoverGrid';
import { gridViewMetrics } from '../covers/coverGeometry';
import { gridViewColors } from '../covers/GridView';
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

describe('sheet header card', () => {
  it.each([
    [{ name: '长夜', count: 1200 }, '长夜字数：1200字'],
    [{}, '字数：0字'],
  ])('%j reads %j', (props, text) => {
    expect(render(<SheetHeaderCard icon="quarn-book-fill" {...props} />).container.textContent).toBe(text);
  });
});
