// The walking skeleton renders through react-native-web (the `react-native` alias) in jsdom.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, expect, it, vi } from 'vitest';
import { App } from './App';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | undefined;
let container: HTMLElement | undefined;

async function render() {
  container = document.body.appendChild(document.createElement('div'));
  root = createRoot(container);
  await act(async () => root!.render(<App />));
  return container;
}

afterEach(() => {
  act(() => root?.unmount());
  container?.remove();
  delete window.__SHELL__;
  delete window.__SHELL_INTERNALS__;
});

it('shows 砚舟 and no computer name in a browser', async () => {
  const view = await render();
  expect(view.textContent).toBe('砚舟');
  expect(view.querySelector('[data-testid="computer-name"]')).toBeNull();
});

it('shows the computer name the host reports', async () => {
  const invoke = vi.fn(async () => 'WRITER-PC');
  window.__SHELL__ = {};
  window.__SHELL_INTERNALS__ = {
    invoke: invoke as ShellInternals['invoke'],
    transformCallback: vi.fn(() => 1),
    unregisterCallback: vi.fn(),
  };
  const view = await render();
  expect(invoke).toHaveBeenCalledExactlyOnceWith('get_computer_name', {}, undefined);
  expect(view.querySelector('[data-testid="computer-name"]')?.textContent).toBe('WRITER-PC');
});

it('shows no name when the host command fails', async () => {
  window.__SHELL__ = {};
  window.__SHELL_INTERNALS__ = {
    invoke: (async () => {
      throw new Error('denied');
    }) as ShellInternals['invoke'],
    transformCallback: vi.fn(() => 1),
    unregisterCallback: vi.fn(),
  };
  const view = await render();
  expect(view.textContent).toBe('砚舟');
  expect(view.querySelector('[data-testid="computer-name"]')).toBeNull();
});
