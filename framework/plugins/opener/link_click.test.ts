import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { openPage, type Page } from '../../testing/page';

const SCRIPT = join(import.meta.dirname, 'link_click.js');
const SHELL_SCRIPT = join(import.meta.dirname, '../shell/link_click.js');

function click(page: Page, target: Element, init: MouseEventInit = {}) {
  const event = new page.window.MouseEvent('click', {
    bubbles: true,
    cancelable: true,
    composed: true,
    button: 0,
    ...init,
  });
  target.dispatchEvent(event);
  return event;
}

describe('opener link clicks', () => {
  it.each<[string, string, MouseEventInit, string]>([
    ['a "_blank" link', '<a href="https://example.com/a" target="_blank">链接</a>', {}, 'https://example.com/a'],
    ['a Ctrl-click', '<a href="http://example.com/">链接</a>', { ctrlKey: true }, 'http://example.com/'],
    ['a Shift-click', '<a href="mailto:editor@example.com">链接</a>', { shiftKey: true }, 'mailto:editor@example.com'],
    ['a "_blank" phone link', '<a href="tel:+8610123456" target="_blank">链接</a>', {}, 'tel:+8610123456'],
  ])('opens %s in the default handler', (_, body, init, url) => {
    const page = openPage({ body });
    page.run(SCRIPT);

    const event = click(page, page.document.querySelector('a')!, init);

    expect(page.invocations).toEqual([{ cmd: 'plugin:opener|open_url', args: { url } }]);
    expect(event.defaultPrevented).toBe(true);
  });

  it.each<[string, string, MouseEventInit]>([
    ['a plain click on a link without a target', '<a href="https://example.com/">链接</a>', {}],
    ['a Meta-click', '<a href="https://example.com/" target="_blank">链接</a>', { metaKey: true }],
    ['an Alt-click', '<a href="https://example.com/" target="_blank">链接</a>', { altKey: true }],
    ['a middle-button click', '<a href="https://example.com/" target="_blank">链接</a>', { button: 1 }],
    ['a link of another scheme', '<a href="ftp://example.com/file" target="_blank">链接</a>', {}],
    ['a link within the app', '<a href="/books/1">链接</a>', { ctrlKey: true }],
    ['an anchor without an address', '<a target="_blank">链接</a>', {}],
  ])('ignores %s', (_, body, init) => {
    const page = openPage({ body });
    page.run(SCRIPT);

    const event = click(page, page.document.querySelector('a')!, init);

    expect(page.invocations).toEqual([]);
    expect(event.defaultPrevented).toBe(false);
  });

  it('ignores a click the page has handled already', () => {
    const page = openPage({ body: '<a href="https://example.com/" target="_blank">链接</a>' });
    page.run(SCRIPT);
    const link = page.document.querySelector('a')!;
    link.addEventListener('click', (event) => event.preventDefault());

    click(page, link);

    expect(page.invocations).toEqual([]);
  });

  it('finds a link inside a shadow tree', () => {
    const page = openPage({ body: '<div id="host"></div>' });
    const shadow = page.document.getElementById('host')!.attachShadow({ mode: 'open' });
    shadow.innerHTML = '<a href="https://example.com/" target="_blank"><span>链接</span></a>';
    page.run(SCRIPT);

    click(page, shadow.querySelector('span')!);

    expect(page.commands()).toEqual(['plugin:opener|open_url']);
  });
});

describe('shell and opener scripts on one page', () => {
  it.each<[string, string, MouseEventInit, string[]]>([
    ['a "_blank" link goes to the shell only', '<a href="https://example.com/" target="_blank">链接</a>', {}, ['plugin:shell|open']],
    ['a Ctrl-click on a plain link goes to the opener', '<a href="https://example.com/">链接</a>', { ctrlKey: true }, ['plugin:opener|open_url']],
    ['a plain link stays in the page', '<a href="https://example.com/">链接</a>', {}, []],
  ])('%s', (_, body, init, commands) => {
    const page = openPage({ body });
    page.run(SHELL_SCRIPT);
    page.run(SCRIPT);

    click(page, page.document.querySelector('a')!, init);

    expect(page.commands()).toEqual(commands);
  });
});
