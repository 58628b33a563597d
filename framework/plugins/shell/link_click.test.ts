import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { openPage, type Page } from '../../testing/page';

const SCRIPT = join(import.meta.dirname, 'link_click.js');

function click(page: Page, target: Element, init: MouseEventInit = {}) {
  const event = new page.window.MouseEvent('click', { bubbles: true, cancelable: true, button: 0, ...init });
  target.dispatchEvent(event);
  return event;
}

describe('shell link clicks', () => {
  it.each([
    ['https://example.com/novel?id=1', 'https://example.com/novel?id=1'],
    ['http://example.com/', 'http://example.com/'],
    ['mailto:editor@example.com', 'mailto:editor@example.com'],
    ['tel:+8610123456', 'tel:+8610123456'],
  ])('opens a "_blank" link to %s through the shell', (href, path) => {
    const page = openPage({ body: `<a href="${href}" target="_blank"><span>链接</span></a>` });
    page.run(SCRIPT);

    const event = click(page, page.document.querySelector('span')!);

    expect(page.invocations).toEqual([{ cmd: 'plugin:shell|open', args: { path } }]);
    expect(event.defaultPrevented).toBe(true);
  });

  it.each([
    ['a link without a target', '<a href="https://example.com/">链接</a>'],
    ['a link to the same window', '<a href="https://example.com/" target="_self">链接</a>'],
    ['a link of another scheme', '<a href="ftp://example.com/file" target="_blank">链接</a>'],
    ['a link within the app', '<a href="/books/1" target="_blank">链接</a>'],
    ['an anchor without an address', '<a target="_blank">链接</a>'],
  ])('leaves %s to the page', (_, body) => {
    const page = openPage({ body });
    page.run(SCRIPT);

    const event = click(page, page.document.querySelector('a')!);

    expect(page.invocations).toEqual([]);
    expect(event.defaultPrevented).toBe(false);
  });

  it('looks only at the nearest link around the target', () => {
    const page = openPage({ body: '<a href="https://example.com/" target="_blank"></a>' });
    const inner = page.document.createElement('a');
    inner.textContent = '内层';
    page.document.querySelector('a')!.append(inner);
    page.run(SCRIPT);

    click(page, inner);

    expect(page.invocations).toEqual([]);
  });

  it('starts listening once the body exists when injected before it', () => {
    const page = openPage();
    const { document } = page;
    document.body.remove();
    page.run(SCRIPT);

    document.documentElement.append(document.createElement('body'));
    document.body.innerHTML = '<a href="https://example.com/" target="_blank">链接</a>';
    document.dispatchEvent(new page.window.Event('DOMContentLoaded'));
    click(page, document.querySelector('a')!);

    expect(page.commands()).toEqual(['plugin:shell|open']);
  });
});
