// Renders components and hooks into jsdom for unit tests, inside React's act().
import './jsdom';
import { act, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach } from 'vitest';

const mounted: { root: Root; container: HTMLElement }[] = [];

afterEach(() => {
  for (const { root, container } of mounted.splice(0)) {
    act(() => root.unmount());
    container.remove();
  }
});

/** Mounts the node; the returned container is removed after the test. */
export function render(node: ReactNode) {
  const container = document.body.appendChild(document.createElement('div'));
  const root = createRoot(container);
  act(() => root.render(node));
  mounted.push({ root, container });
  return {
    container,
    rerender: (next: ReactNode) => act(() => root.render(next)),
    unmount: () => act(() => root.unmount()),
  };
}

/** Calls a hook inside a component; `result.current` holds its latest return value. */
export function renderHook<T>(hook: () => T) {
  const result = { current: undefined as T, renders: 0 };
  function Probe() {
    result.current = hook();
    result.renders += 1;
    return null;
  }
  const view = render(<Probe />);
  return { result, rerender: () => view.rerender(<Probe />), unmount: view.unmount };
}

export { act };
export { pause, waitFor } from './waiting';
