import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { openPage } from '../../testing/page';

const SCRIPT = join(import.meta.dirname, 'prevent_default.js');
const ALL_GROUPS = [
  'find',
  'caret_browsing',
  'dev_tools',
  'downloads',
  'focus_move',
  'reload',
  'view_source',
  'open_file',
  'print',
  'context_menu',
];

function pageWith(groups: string[]) {
  const page = openPage({ body: '<p id="text">正文</p>' });
  page.run(SCRIPT, (text) => text.replace('__ENABLED_GROUPS__', JSON.stringify(groups)));
  return page;
}

// Presses a key on an element of the page and tells whether the web view would still act on it.
function isSuppressed(page: ReturnType<typeof pageWith>, init: KeyboardEventInit) {
  const event = new page.window.KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init });
  page.document.getElementById('text')!.dispatchEvent(event);
  return event.defaultPrevented;
}

describe('key suppression with every group on', () => {
  it.each<[string, KeyboardEventInit]>([
    ['F5', { key: 'F5' }],
    ['Shift+F5', { key: 'F5', shiftKey: true }],
    ['Ctrl+R', { key: 'r', ctrlKey: true }],
    ['Ctrl+R with caps lock', { key: 'R', ctrlKey: true }],
    ['Ctrl+Shift+R', { key: 'R', ctrlKey: true, shiftKey: true }],
    ['Ctrl+P', { key: 'p', ctrlKey: true }],
    ['Ctrl+Shift+P', { key: 'P', ctrlKey: true, shiftKey: true }],
    ['Ctrl+Shift+I', { key: 'I', ctrlKey: true, shiftKey: true }],
    ['Shift+Tab', { key: 'Tab', shiftKey: true }],
    ['F3', { key: 'F3' }],
    ['Ctrl+Shift+G', { key: 'G', ctrlKey: true, shiftKey: true }],
    ['F7', { key: 'F7' }],
    ['Ctrl+J', { key: 'j', ctrlKey: true }],
    ['Ctrl+U', { key: 'u', ctrlKey: true }],
    ['Ctrl+O', { key: 'o', ctrlKey: true }],
  ])('suppresses %s', (_, init) => {
    expect(isSuppressed(pageWith(ALL_GROUPS), init)).toBe(true);
  });

  it.each<[string, KeyboardEventInit]>([
    ['Ctrl+S, which the editor handles', { key: 's', ctrlKey: true }],
    ['Ctrl+Alt+F, whose modifiers differ from Ctrl+F', { key: 'f', ctrlKey: true, altKey: true }],
    ['plain F', { key: 'f' }],
    ['plain Tab', { key: 'Tab' }],
    ['Ctrl+I without Shift', { key: 'i', ctrlKey: true }],
    ['Ctrl+Shift+J, one modifier more than Ctrl+J', { key: 'J', ctrlKey: true, shiftKey: true }],
    ['Meta+R in place of Ctrl+R', { key: 'r', metaKey: true }],
    ['Ctrl+Meta+R', { key: 'r', ctrlKey: true, metaKey: true }],
  ])('lets %s through', (_, init) => {
    expect(isSuppressed(pageWith(ALL_GROUPS), init)).toBe(false);
  });

  it('takes the context menu away', () => {
    const page = pageWith(ALL_GROUPS);
    const event = new page.window.MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 });
    page.document.getElementById('text')!.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(true);
  });
});

describe('key suppression with some groups off', () => {
  it('suppresses only the keys of the enabled groups', () => {
    const page = pageWith(['find']);
    expect(isSuppressed(page, { key: 'f', ctrlKey: true })).toBe(true);
    expect(isSuppressed(page, { key: 'F5' })).toBe(false);
    expect(isSuppressed(page, { key: 'p', ctrlKey: true })).toBe(false);
  });

  it('leaves the context menu alone unless its group is on', () => {
    const page = pageWith(ALL_GROUPS.filter((group) => group !== 'context_menu'));
    const event = new page.window.MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    page.document.body.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(false);
  });
});
