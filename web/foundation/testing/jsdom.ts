// What jsdom lacks and the page's libraries read at load time. First the media-query API (the OS colour
// scheme, reduced motion). Queries never match here.
if (typeof window.matchMedia !== 'function') {
  window.matchMedia = (query: string) =>
    ({
      matches: false,
      media: query,
      onchange: null,
      addListener: () => {},
      removeListener: () => {},
      addEventListener: () => {},
      removeEventListener: () => {},
      dispatchEvent: () => false,
    }) as MediaQueryList;
}

// jsdom lays nothing out, so the root element reports a 0×0 window; let it report the window's size.
for (const [client, inner] of [
  ['clientWidth', 'innerWidth'],
  ['clientHeight', 'innerHeight'],
] as const) {
  Object.defineProperty(document.documentElement, client, { configurable: true, get: () => window[inner] });
}

// Size observers never fire in jsdom, which lays nothing out.
globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
};
