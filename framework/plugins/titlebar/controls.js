// Puts the window controls (minimize, maximize or restore, close) into the title bar container
// as soon as the page has one, and keeps the maximize glyph in step with the window.
(function () {
  'use strict';

  const MINIMIZE = 0xe921;
  const MAXIMIZE = 0xe922;
  const RESTORE = 0xe923;
  const CLOSE = 0xe8bb;

  // The glyphs are code points of the system icon font, which this platform does not have, so
  // each is drawn as a 10×10 line drawing of its own.
  const GLYPHS = {
    [MINIMIZE]: { label: '最小化', path: 'M0 5.5H10' },
    [MAXIMIZE]: { label: '最大化', path: 'M0.5 0.5H9.5V9.5H0.5Z' },
    [RESTORE]: { label: '还原', path: 'M0.5 2.5H7.5V9.5H0.5Z M2.5 2.5V0.5H9.5V7.5H7.5' },
    [CLOSE]: { label: '关闭', path: 'M0 0L10 10M10 0L0 10' },
  };

  // Hovering maximize this long offers the snap layouts.
  const SNAP_DELAY_MS = 620;

  const STYLE = `
[data-titlebar] > button {
  width: 58px;
  height: 32px;
  border: none;
  padding: 0;
  outline: none;
  box-shadow: none;
  border-radius: 0;
  display: flex;
  align-items: center;
  justify-content: center;
  cursor: default;
  font-size: 10px;
  font-weight: 300;
  font-family: 'Segoe Fluent Icons', 'Segoe MDL2 Assets';
  background: transparent;
  transition: background 0.1s;
}
[data-titlebar] > button:hover {
  background: rgba(0, 0, 0, 0.2);
}
[data-titlebar] > button[data-titlebar-control='close']:hover {
  background: rgba(255, 0, 0, 0.7);
}
`;

  const logFailure = (error) => console.error('titlebar: window command failed', error);
  const invoke = (cmd, args) => window.__SHELL_INTERNALS__.invoke(cmd, args);

  function setGlyph(button, codePoint) {
    const hex = codePoint.toString(16);
    if (button.dataset.glyph === hex) return;
    const { label, path } = GLYPHS[codePoint];
    button.dataset.glyph = hex;
    button.setAttribute('aria-label', label);
    button.innerHTML =
      '<svg width="10" height="10" viewBox="0 0 10 10" fill="none" stroke="currentColor" ' +
      `stroke-width="1" aria-hidden="true"><path d="${path}"/></svg>`;
  }

  function makeButton(control, codePoint, onClick) {
    const button = document.createElement('button');
    button.type = 'button';
    button.setAttribute('data-titlebar-control', control);
    button.setAttribute('data-app-region', 'no-drag');
    setGlyph(button, codePoint);
    button.addEventListener('click', onClick);
    return button;
  }

  // Resizes come in bursts while the window changes state; only the latest answer may set the glyph.
  function followMaximizedState(button) {
    let latestQuestion = 0;
    const refresh = () => {
      const question = ++latestQuestion;
      invoke('plugin:window|is_maximized')
        .then((maximized) => {
          if (question === latestQuestion) setGlyph(button, maximized ? RESTORE : MAXIMIZE);
        })
        .catch(logFailure);
    };
    invoke('plugin:event|listen', {
      event: 'shell://resize',
      target: { kind: 'Window', label: 'main' },
      handler: window.__SHELL_INTERNALS__.transformCallback(refresh),
    }).catch(logFailure);
    // The page may load while the window is already maximized.
    refresh();
  }

  function addControls(bar) {
    if (bar.querySelector('button')) return;

    let snapTimer;
    const cancelSnap = () => {
      clearTimeout(snapTimer);
      snapTimer = undefined;
    };
    const showSnapLayouts = () => {
      snapTimer = undefined;
      invoke('plugin:window|set_focus')
        .then(() => invoke('plugin:titlebar|show_snap_overlay'))
        .catch(logFailure);
    };

    const minimize = makeButton('minimize', MINIMIZE, () => {
      cancelSnap();
      invoke('plugin:window|minimize').catch(logFailure);
    });
    const maximize = makeButton('maximize', MAXIMIZE, () => {
      cancelSnap();
      invoke('plugin:window|toggle_maximize').catch(logFailure);
    });
    maximize.addEventListener('pointerenter', () => {
      cancelSnap();
      snapTimer = setTimeout(showSnapLayouts, SNAP_DELAY_MS);
    });
    maximize.addEventListener('pointerleave', cancelSnap);
    const close = makeButton('close', CLOSE, () => {
      invoke('plugin:window|close').catch(logFailure);
    });

    const style = document.createElement('style');
    style.textContent = STYLE;
    bar.append(minimize, maximize, close, style);
    followMaximizedState(maximize);
  }

  function start() {
    if (!window.__SHELL__) {
      console.warn('titlebar: the app bridge is missing, so this page is not shown by the app');
      console.warn('titlebar: the window controls are left out');
      return;
    }
    // The page may add or replace the container at any time; build once each round of changes
    // is over.
    let pending;
    const scheduleBuild = () => {
      clearTimeout(pending);
      pending = setTimeout(() => {
        const bar = document.querySelector('[data-titlebar]');
        if (bar) addControls(bar);
      }, 0);
    };
    new MutationObserver(scheduleBuild).observe(document.body, { childList: true, subtree: true });
    // The container may be in place already, with no further change to come.
    scheduleBuild();
  }

  // The host evaluates this after a page load, which may come before or after the DOM is ready.
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', start, { once: true });
  } else {
    start();
  }
})();
