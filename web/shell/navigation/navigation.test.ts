import { describe, expect, it } from 'vitest';
import { Navigation } from './navigation';

type State = Parameters<typeof Navigation.removeRoute>[1];

const stack = (routes: object[], index = routes.length - 1) => ({ index, routes }) as unknown as State;
const route = (name: string, params?: object, state?: State) => ({ key: name, name, ...(params && { params }), ...(state && { state }) });

const root = () =>
  stack([
    route('Main', undefined, stack([route('SideBar')])),
    route('Book', { bookId: 'b', screen: 'Editor' }, stack([route('Chapter'), route('Editor', { bookId: 'b', chapterId: 'a' }), route('FloatChapter', { bookId: 'b', chapterId: 'a' })])),
  ]);

describe('navigation state helpers', () => {
  it('removeRoute drops the route from every stack and keeps the focus inside the stack', () => {
    const state = Navigation.removeRoute('FloatChapter', root())!;
    const book = state.routes[1].state!;
    expect(book.routes.map((r) => r.name)).toEqual(['Chapter', 'Editor']);
    expect(book.index).toBe(1);
    expect(root()!.routes[1].state!.routes).toHaveLength(3);
  });

  it('findRouteParams skips a route of the right name without params', () => {
    const state = stack([route('Editor'), route('Book', undefined, stack([route('Editor', { chapterId: 'c' })]))]);
    expect(Navigation.findRouteParams('Editor', state)).toEqual({ chapterId: 'c' });
    expect(Navigation.findRouteParams('Nothing', state)).toBeUndefined();
  });

  it('resetRouteParams replaces the params of named routes that carry params, at any depth', () => {
    const params = { bookId: 'b', chapterId: 'z' };
    const state = Navigation.resetRouteParams(['Book', 'Editor', 'Chapter'], params, root())!;
    expect(state.routes[1].params).toEqual(params);
    const [chapter, editor] = state.routes[1].state!.routes;
    expect(editor.params).toEqual(params);
    expect('params' in chapter).toBe(false);
    expect(state.routes[1].state!.routes[2].params).toEqual({ bookId: 'b', chapterId: 'a' });
  });

  it('hasRoute searches every depth', () => {
    expect(Navigation.hasRoute('FloatChapter', root())).toBe(true);
    expect(Navigation.hasRoute('Operate', root())).toBe(false);
  });
});
