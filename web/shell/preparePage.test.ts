// The console filter the page installs at start: what it drops, what it lets through, and that the
// start wraps the console once however often it is asked to prepare the page.
// First: it fills in what jsdom lacks before the page's libraries load.
import '../foundation/testing/render';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';

const methods = ['debug', 'error', 'info', 'log', 'trace', 'warn'] as const;
type Method = (typeof methods)[number];

let printed: Record<Method, unknown[][]>;
const saved = { ...console };

// The page's libraries load slowly the first time; later imports after a reset come from the cache.
beforeAll(() => import('./preparePage'));

beforeEach(() => {
  vi.resetModules();
  printed = Object.fromEntries(methods.map((method) => [method, []])) as unknown as Record<Method, unknown[][]>;
  for (const method of methods) console[method] = (...args: unknown[]) => void printed[method].push(args);
});
afterEach(() => Object.assign(console, saved));

async function preparedPage() {
  const { preparePage } = await import('./preparePage');
  preparePage();
  return preparePage;
}

describe('the console filter installed at start', () => {
  it.each<[string, Method, unknown[], boolean]>([
    ['a warning whose second argument names the nesting warning', 'warn', ['%s %s', '<div> cannot contain a nested <p>.'], false],
    ['an Error object with that message', 'warn', [new Error('<div> cannot contain a nested <p>.')], true],
    ['a library deprecation as the first argument', 'error', ['BackHandler is not supported on web and should not be used.'], false],
    ['a pattern only in part of a longer text', 'log', ['Warning: React does not recognize the `fooBar` prop'], false],
    ['a text that differs in case', 'info', ['REACT DOES NOT RECOGNIZE THE prop'], true],
    ['the writer’s own text', 'debug', ['第一章 雨夜'], true],
    ['a number and an object', 'trace', [13, { text: 'cannot contain a nested' }], true],
  ])('%s: printed %s', async (_case, method, args, shown) => {
    await preparedPage();
    console[method](...args);
    expect(printed[method]).toEqual(shown ? [args] : []);
  });

  it('wraps the console once however often the page is prepared', async () => {
    const preparePage = await preparedPage();
    const wrapped = methods.map((method) => console[method]);
    preparePage();
    expect(methods.map((method) => console[method])).toEqual(wrapped);
    expect(wrapped.every((method, i) => method !== saved[methods[i]])).toBe(true);
  });

  it('filters what the log box is told to ignore', async () => {
    await preparedPage();
    const { LogBox } = await import('react-native');
    LogBox.ignoreLogs(['第二章', /^草稿\d+$/]);
    console.warn('第二章 开端');
    console.warn('草稿12');
    console.warn('草稿12 以后');
    expect(printed.warn).toEqual([['草稿12 以后']]);
  });
});
