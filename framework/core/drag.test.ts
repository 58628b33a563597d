import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { openPage } from '../testing/page';

const SCRIPT = join(import.meta.dirname, 'drag.js');

const BODY = `
  <header data-app-region="drag">
    <h1 id="title">砚舟</h1>
    <div data-app-region="no-drag">
      <span id="tool">工具</span>
      <div data-app-region="drag"><span id="handle">把手</span></div>
    </div>
    <button id="button"><span id="button-label">新建</span></button>
    <input id="input">
    <textarea id="textarea"></textarea>
    <select id="select"></select>
    <div contenteditable id="editable"><span id="in-editable">正文</span></div>
  </header>
  <div data-drag-region id="region"><span id="in-region">标题栏</span></div>
  <div data-drag-region="false" id="region-off"></div>
  <main id="page">页面</main>
`;

function press(id: string, init: MouseEventInit) {
  const page = openPage({ body: BODY });
  page.run(SCRIPT);
  const event = new page.window.MouseEvent('mousedown', { bubbles: true, cancelable: true, button: 0, ...init });
  page.document.getElementById(id)!.dispatchEvent(event);
  return { commands: page.commands(), prevented: event.defaultPrevented };
}

describe('window drag areas', () => {
  it.each([
    ['a press in a drag area', 'title', 1, 'plugin:window|start_dragging'],
    ['a double press in a drag area', 'title', 2, 'plugin:window|internal_toggle_maximize'],
    ['a press on a drag-region element', 'region', 1, 'plugin:window|start_dragging'],
    ['a double press on a drag-region element', 'region', 2, 'plugin:window|internal_toggle_maximize'],
    ['a press in a drag area nested in a no-drag one', 'handle', 1, 'plugin:window|start_dragging'],
  ])('%s moves the window', (_, id, detail, command) => {
    expect(press(id, { detail })).toEqual({ commands: [command], prevented: true });
  });

  it.each([
    ['inside a no-drag element', 'tool'],
    ['on a button', 'button'],
    ['inside a button', 'button-label'],
    ['on an input', 'input'],
    ['on a text area', 'textarea'],
    ['on a select', 'select'],
    ['inside editable content', 'in-editable'],
    ['inside a drag-region element, not on it', 'in-region'],
    ['on a drag region set to "false"', 'region-off'],
    ['outside any drag area', 'page'],
  ])('a press %s keeps its own meaning', (_, id) => {
    expect(press(id, { detail: 1 })).toEqual({ commands: [], prevented: false });
  });

  it('ignores the secondary button', () => {
    expect(press('title', { detail: 1, button: 2 })).toEqual({ commands: [], prevented: false });
  });
});
