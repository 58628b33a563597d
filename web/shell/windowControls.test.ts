import { afterEach, describe, expect, it } from 'vitest';
import { WindowControls } from './windowControls';

afterEach(() => document.body.replaceChildren());

describe('WindowControls', () => {
  it('hides and shows the title-bar element', () => {
    const bar = document.body.appendChild(document.createElement('div'));
    bar.setAttribute('data-titlebar', '');
    bar.style.display = 'flex';
    WindowControls.hideStandardWindowButton();
    expect(bar.style.display).toBe('none');
    WindowControls.showStandardWindowButton();
    expect(bar.style.display).toBe('flex');
  });

  it('does nothing without a title bar, as in a plain browser', () => {
    const other = document.body.appendChild(document.createElement('span'));
    other.setAttribute('data-titlebar', '');
    expect(() => WindowControls.hideStandardWindowButton()).not.toThrow();
    expect(other.style.display).toBe('');
  });
});
