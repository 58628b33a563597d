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

  // A body larger than this goes to the host in pieces of this size: WebKit hands a request's body
  // to the host in one go on the window's thread, which answers nothing for as long as that takes.
  const PIECE = 4 << 20;
  let nextUpload = 1;

  // The body as bytes when it is to go in pieces, else null.
  function largeBody(body) {
    if (typeof body === 'string') {
      // No string of this many UTF-16 units is over a piece as UTF-8; most bodies stop here.
      if (body.length <= PIECE / 3) return null;
      body = new TextEncoder().encode(body);
    }
    const bytes = ArrayBuffer.isView(body) ? new Uint8Array(body.buffer, body.byteOffset, body.byteLength) : new Uint8Array(body);
    return bytes.byteLength > PIECE ? bytes : null;
  }

  async function answerOf(response) {
    const text = await response.text();
    const value = text ? JSON.parse(text) : null;
    if (!response.ok) throw value;
    return value;
  }

  // Sends the pieces of a body one after another; resolves to the upload's number for its command.
  async function sendPieces(bytes) {
    const upload = nextUpload++;
    for (let offset = 0; offset < bytes.byteLength; offset += PIECE) {
      await answerOf(
        await fetch('ipc://localhost/.body/piece', {
          method: 'POST',
          body: bytes.subarray(offset, offset + PIECE),
          headers: {
            'Content-Type': 'application/octet-stream',
            'X-Body-Upload': String(upload),
            'X-Body-Offset': String(offset),
            'X-Body-Length': String(bytes.byteLength),
          },
        }),
      );
    }
    return upload;
  }

  // The host handles commands in the order their requests come. While a command's body goes in
  // pieces, the commands sent after it wait for its request to go first: `sending` settles once the
  // last of them has been sent, and is null when none is waiting.
  let sending = null;
  function inTurn(send, large) {
    if (!sending && !large) return send();
    const sent = (sending || Promise.resolve()).then(send);
    const settled = sent.then(
      () => {},
      () => {},
    );
    sending = settled;
    settled.then(() => {
      if (sending === settled) sending = null;
    });
    return sent;
  }

  async function invoke(command, args = {}, options = {}) {
    const raw = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
    const headers = Object.assign(
      { 'Content-Type': raw ? 'application/octet-stream' : 'application/json' },
      options && options.headers,
    );
    const url = 'ipc://localhost/' + encodeURIComponent(command);
    const body = raw ? args : JSON.stringify(args);
    const bytes = largeBody(body);
    // What `send` resolves to is the request under way, in a box: the turn ends when it is sent,
    // not when it is answered.
    const send = bytes
      ? async () => {
          const upload = await sendPieces(bytes);
          return { response: fetch(url, { method: 'POST', headers: Object.assign({}, headers, { 'X-Body-Upload': String(upload) }) }) };
        }
      : () => ({ response: fetch(url, { method: 'POST', body, headers }) });
    const { response } = await inTurn(send, bytes !== null);
    return answerOf(await response);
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
