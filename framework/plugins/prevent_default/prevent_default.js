// Keeps the web view's own key shortcuts (find, reload, print, developer tools, ...) and its
// context menu away from the page. The host fills in the enabled group names before injecting.
(function () {
  'use strict';

  // Each entry names the modifiers it needs; every modifier it does not name must be up.
  const GROUPS = {
    find: ['F3', 'Ctrl+F', 'Ctrl+G', 'Ctrl+Shift+G'],
    caret_browsing: ['F7'],
    dev_tools: ['Ctrl+Shift+I'],
    downloads: ['Ctrl+J'],
    focus_move: ['Shift+Tab'],
    reload: ['F5', 'Ctrl+F5', 'Shift+F5', 'Ctrl+R', 'Ctrl+Shift+R'],
    view_source: ['Ctrl+U'],
    open_file: ['Ctrl+O'],
    print: ['Ctrl+P', 'Ctrl+Shift+P'],
  };

  const enabledGroups = __ENABLED_GROUPS__;

  function parseCombo(combo) {
    const parts = combo.split('+');
    const key = parts.pop().toLowerCase();
    return {
      key,
      alt: parts.includes('Alt'),
      ctrl: parts.includes('Ctrl'),
      meta: parts.includes('Meta'),
      shift: parts.includes('Shift'),
    };
  }

  const blocked = enabledGroups.flatMap((group) => GROUPS[group] || []).map(parseCombo);

  function isBlocked(event) {
    const key = typeof event.key === 'string' ? event.key.toLowerCase() : '';
    return blocked.some(
      (combo) =>
        combo.key === key &&
        combo.alt === event.altKey &&
        combo.ctrl === event.ctrlKey &&
        combo.meta === event.metaKey &&
        combo.shift === event.shiftKey,
    );
  }

  window.addEventListener('keydown', (event) => {
    if (isBlocked(event)) event.preventDefault();
  });

  if (enabledGroups.includes('context_menu')) {
    window.addEventListener('contextmenu', (event) => event.preventDefault());
  }
})();
