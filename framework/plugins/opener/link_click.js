// Opens web, mail and phone links in the system's default handler when the click asks for a new
// window: a "_blank" target, or Ctrl or Shift held.
(function () {
  'use strict';

  const EXTERNAL_PROTOCOLS = ['http:', 'https:', 'mailto:', 'tel:'];

  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    // The composed path also reaches links inside shadow trees.
    const link = event.composedPath().find((node) => node.tagName === 'A');
    if (!link || !link.href) return;
    if (link.target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    if (!EXTERNAL_PROTOCOLS.includes(link.protocol)) return;
    event.preventDefault();
    window.__SHELL_INTERNALS__
      .invoke('plugin:opener|open_url', { url: link.href })
      .catch((error) => console.error('opener: opening a link failed', error));
  });
})();
