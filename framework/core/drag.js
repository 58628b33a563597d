// Moves the window when the user presses on a drag area of the page, and maximizes or restores
// it on a double press. A drag area is an element marked with data-drag-region (not "false"),
// or anything inside a data-app-region="drag" element and not inside a nearer "no-drag" one.
(function () {
  'use strict';

  // Presses on these keep their own meaning (typing, choosing, clicking) even in a drag area.
  const INTERACTIVE = 'input, textarea, select, button, [contenteditable]:not([contenteditable="false"])';

  // By the press count of the mousedown.
  const COMMANDS = {
    1: 'plugin:window|start_dragging',
    2: 'plugin:window|internal_toggle_maximize',
  };

  function isDragArea(target) {
    const dragRegion = target.getAttribute('data-drag-region');
    if (dragRegion !== null && dragRegion !== 'false') return true;
    const region = target.closest('[data-app-region="drag"], [data-app-region="no-drag"]');
    return region !== null && region.getAttribute('data-app-region') === 'drag';
  }

  window.addEventListener('mousedown', (event) => {
    const target = event.target;
    if (event.button !== 0 || !(target instanceof Element)) return;
    if (target.closest(INTERACTIVE) || !isDragArea(target)) return;
    event.preventDefault();
    const command = COMMANDS[event.detail];
    if (command) {
      window.__SHELL_INTERNALS__
        .invoke(command)
        .catch((error) => console.error('drag: window command failed', error));
    }
  });
})();
