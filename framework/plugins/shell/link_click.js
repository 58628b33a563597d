// Opens web, mail and phone links meant for a new window ("_blank") in the system's default
// handler instead of letting the web view navigate.
(function () {
  'use strict';

  const EXTERNAL_PREFIXES = ['http://', 'https://', 'mailto:', 'tel:'];

  function onClick(event) {
    // Only the nearest link counts; an outer link around it is never considered.
    const link = event.target.closest('a');
    const href = link && link.href;
    // SVG links carry animated values instead of strings; they are not ours to open.
    if (typeof href !== 'string' || link.target !== '_blank') return;
    if (!EXTERNAL_PREFIXES.some((prefix) => href.startsWith(prefix))) return;
    event.preventDefault();
    window.__SHELL_INTERNALS__
      .invoke('plugin:shell|open', { path: href })
      .catch((error) => console.error('shell: opening a link failed', error));
  }

  // Injected at document start, when there is no body yet.
  const attach = () => document.body?.addEventListener('click', onClick);
  if (document.body) attach();
  else document.addEventListener('DOMContentLoaded', attach, { once: true });
})();
