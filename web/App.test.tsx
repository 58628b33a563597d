// The root in jsdom: the desktop-sized window shows the side menu with the computer name in it.
import { render } from './shell/testing/render';
import { afterEach, expect, it, vi } from 'vitest';
import { App } from './App';

afterEach(() => {
  delete window.__SHELL__;
  delete window.__SHELL_INTERNALS__;
  localStorage.clear();
});

async function renderApp() {
  const view = render(<App />);
  await vi.waitFor(() => expect(view.container.querySelector('[data-testid="side-menu"]')).not.toBeNull());
  return view.container;
}

function hostAnswering(invoke: ShellInternals['invoke']) {
  window.__SHELL__ = {};
  window.__SHELL_INTERNALS__ = { invoke, transformCallback: vi.fn(() => 1), unregisterCallback: vi.fn() };
}

it('shows the book shelf with the side menu and no computer name in a browser', async () => {
  const view = await renderApp();
  expect(view.textContent).toContain('我的书架');
  expect(view.querySelector('[data-testid="computer-name"]')).toBeNull();
});

it('shows the computer name the host reports', async () => {
  const invoke = vi.fn(async () => 'WRITER-PC');
  hostAnswering(invoke as ShellInternals['invoke']);
  const view = await renderApp();
  await vi.waitFor(() => expect(view.querySelector('[data-testid="computer-name"]')?.textContent).toBe('WRITER-PC'));
  expect(invoke).toHaveBeenCalledExactlyOnceWith('get_computer_name', {}, undefined);
});

it('shows no name when the host command fails', async () => {
  hostAnswering((async () => {
    throw new Error('denied');
  }) as ShellInternals['invoke']);
  const view = await renderApp();
  await new Promise((resolve) => setTimeout(resolve, 10));
  expect(view.querySelector('[data-testid="computer-name"]')).toBeNull();
});
