// Adds the overlay title bar's container to the page: a 32 px strip along the top of the window
// that holds the window controls at its end and a drag surface under them.
(function () {
  'use strict';

  function addTitleBar() {
    // The page may bring its own container; the controls then go into that one.
    if (document.querySelector('[data-titlebar]')) return;
    console.log('titlebar: adding the title bar element');

    const bar = document.createElement('div');
    bar.setAttribute('data-titlebar', '');
    Object.assign(bar.style, {
      position: 'fixed',
      top: '0',
      left: '0',
      zIndex: '100',
      width: '100%',
      height: '32px',
      display: 'flex',
      alignItems: 'end',
      justifyContent: 'end',
      background: 'transparent',
    });

    const dragSurface = document.createElement('div');
    dragSurface.setAttribute('data-drag-region', '');
    Object.assign(dragSurface.style, { width: '100%', height: '100%', background: 'transparent' });

    bar.appendChild(dragSurface);
    document.body.appendChild(bar);
  }

  // The host evaluates this after a page load, which may come before or after the DOM is ready.
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', addTitleBar, { once: true });
  } else {
    addTitleBar();
  }
})();
