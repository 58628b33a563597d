import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { openPage } from '../../testing/page';

const SCRIPT = join(import.meta.dirname, 'element.js');

describe('title bar element', () => {
  it('adds a 32 px strip along the top holding a drag surface', () => {
    const page = openPage({ body: '<div id="root"></div>' });
    page.run(SCRIPT);

    const bars = page.document.querySelectorAll<HTMLElement>('[data-titlebar]');
    expect(bars).toHaveLength(1);
    const bar = bars[0];
    expect(bar.parentElement).toBe(page.document.body);
    expect(bar.getAttribute('data-titlebar')).toBe('');
    expect(bar.style).toMatchObject({
      position: 'fixed',
      top: '0px',
      left: '0px',
      zIndex: '100',
      width: '100%',
      height: '32px',
      display: 'flex',
      alignItems: 'end',
      justifyContent: 'end',
    });
    expect(bar.children).toHaveLength(1);
    const surface = bar.children[0] as HTMLElement;
    expect(surface.getAttribute('data-drag-region')).toBe('');
    expect(surface.style).toMatchObject({ width: '100%', height: '100%' });
  });

  it('adds nothing to a page that has one already, or when it runs again', () => {
    const page = openPage({ body: '<div data-titlebar id="own"></div>' });
    page.run(SCRIPT);
    page.run(SCRIPT);

    expect([...page.document.querySelectorAll('[data-titlebar]')].map((bar) => bar.id)).toEqual(['own']);
  });

  it('waits for the DOM when evaluated while the page is still loading', () => {
    const page = openPage();
    const { document } = page;
    Object.defineProperty(document, 'readyState', { configurable: true, value: 'loading' });
    page.run(SCRIPT);
    expect(document.querySelector('[data-titlebar]')).toBeNull();

    Object.defineProperty(document, 'readyState', { configurable: true, value: 'interactive' });
    document.dispatchEvent(new page.window.Event('DOMContentLoaded'));
    expect(document.querySelectorAll('[data-titlebar]')).toHaveLength(1);
  });
});
