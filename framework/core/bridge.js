// The page's door to the host: commands are POSTed to the ipc scheme; the host calls back
// through runCallback (events, channel messages) by evaluating script in this frame.
(function () {
  if (window.__SHELL_INTERNALS__) return;

  const callbacks = new Map();
  let nextCallbackId = 1;

  function transformCallback(callback, once = false) {
    const id = nextCallbackId++;
    callbacks.set(id, { callback, once });
    return id;
  }

  function unregisterCallback(id) {
    callbacks.delete(id);
  }

  function runCallback(id, payload) {
    const entry = callbacks.get(id);
    if (!entry) return;
    if (entry.once) callbacks.delete(id);
    entry.callback(payload);
  }

  async function invoke(command, args = {}, options = {}) {
    const raw = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
    const headers = Object.assign(
      { 'Content-Type': raw ? 'application/octet-stream' : 'application/json' },
      options && options.headers,
    );
    const response = await fetch('ipc://localhost/' + encodeURIComponent(command), {
      method: 'POST',
      body: raw ? args : JSON.stringify(args),
      headers,
    });
    const text = await response.text();
    const value = text ? JSON.parse(text) : null;
    if (!response.ok) throw value;
    return value;
  }

  // The key presses this page has handled, counted before any of its own listeners run: the host
  // tells how many it delivered, and the page catches up before it saves on the way out.
  let keyPresses = 0;
  window.addEventListener('keydown', () => keyPresses++, true);
  const keyPressesHandled = () => keyPresses;

  const internals = Object.freeze({ invoke, transformCallback, unregisterCallback, runCallback, keyPressesHandled });
  Object.defineProperty(window, '__SHELL_INTERNALS__', { value: internals });
  // Pages test for this object to know that they run inside the desktop host.
  Object.defineProperty(window, '__SHELL__', {
    value: Object.freeze({ core: Object.freeze({ invoke, transformCallback }) }),
    enumerable: true,
  });
})();
