import { act, renderHook } from '../foundation/testing/render';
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

  it('keeps the strip hidden while any screen holds it, whatever order the holds come and go in, and says so', () => {
    const bar = document.body.appendChild(document.createElement('div'));
    bar.setAttribute('data-titlebar', '');
    bar.style.display = 'flex';
    const { result } = renderHook(() => WindowControls.useStandardWindowButtonHeld());
    expect(result.current).toBe(false);

    let releaseEditor: () => void = () => {};
    let releaseList: () => void = () => {};
    act(() => {
      releaseEditor = WindowControls.holdStandardWindowButtonHidden();
      releaseList = WindowControls.holdStandardWindowButtonHidden();
    });
    expect([bar.style.display, result.current]).toEqual(['none', true]);
    // The screen below lets go after the one on top took hold: the strip stays hidden.
    act(releaseEditor);
    expect([bar.style.display, result.current]).toEqual(['none', true]);
    act(releaseEditor);
    expect([bar.style.display, result.current]).toEqual(['none', true]);
    act(releaseList);
    expect([bar.style.display, result.current]).toEqual(['flex', false]);
  });
});
