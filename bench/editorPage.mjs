// What the chapter editor benchmark runs inside the page, the same in Chromium and in the host's
// web view: each function is self-contained, so that it can be handed to the page as source.

/** A chapter of `size` characters: indented paragraphs of about 100 characters. */
export function chapter(size) {
  const line = '　　他推开门，雨声一下子大了起来，巷子尽头的灯还亮着，像是谁在等一个迟迟不归的人。'.repeat(3).slice(0, 99);
  return `${line}\n`.repeat(Math.ceil(size / 100)).slice(0, size);
}

/** Resolves once the test page has mounted its editor (a page whose editor gave way to a textarea is not ready). */
export function harnessReady() {
  return new Promise((resolve) => {
    const check = () => ('editorHarness' in window && document.querySelector('[data-slate-editor]') ? resolve(true) : setTimeout(check, 20));
    check();
  });
}

/** Installs the measurement: each `beforeinput` starts a clock that stops after the next frame. */
export function installProbe() {
  window.latencies = [];
  document.addEventListener(
    'beforeinput',
    () => {
      const start = performance.now();
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => window.latencies.push(performance.now() - start);
        channel.port2.postMessage(null);
      });
    },
    true,
  );
}

/** Resolves once `count` keystrokes have been measured. */
export function latenciesReach(count) {
  return new Promise((resolve) => {
    const check = () => (window.latencies.length >= count ? resolve(true) : requestAnimationFrame(check));
    check();
  });
}

/**
 * Loads `text` into the editor, or with `stored` opens it as a stored chapter through the chapter
 * session, and focuses the editor once the view has drawn the text.
 */
export async function loadEditor({ text, stored = false }) {
  if (stored) await window.editorHarness.openChapter(text);
  else window.editorHarness.editor.setText(text);
  // The view draws a long text in slices; the editor can take the focus once it has drawn it.
  for (let tries = 0; !document.activeElement?.hasAttribute('data-slate-editor'); tries++) {
    if (tries === 100) throw new Error('the editor did not take the focus');
    await new Promise((resolve) => setTimeout(resolve, 100));
    try {
      window.editorHarness.editor.focus();
    } catch {
      // not drawn yet
    }
  }
  await new Promise((resolve) => setTimeout(resolve, 100));
}

/** Replaces the page by a textarea as large as the editor's body, holding `text`. */
export function mountTextarea(text) {
  document.getElementById('root').remove();
  const area = document.createElement('textarea');
  area.style.cssText = 'width: 1248px; height: 600px; font-size: 16px; line-height: 2; padding: 16px; border: 0';
  area.value = text;
  document.body.append(area);
  area.focus();
  area.setSelectionRange(text.length, text.length);
}

/** Puts the caret at the end of the chapter's middle line and scrolls it into view. */
export function putCaretInTheMiddle(surface) {
  if (surface === 'textarea') {
    const area = document.querySelector('textarea');
    const end = area.value.indexOf('\n', area.value.length / 2);
    area.setSelectionRange(end, end);
    area.blur();
    area.focus();
    return new Promise((resolve) => setTimeout(resolve, 300));
  }
  const strings = document.querySelectorAll('[data-slate-string]');
  const text = strings[Math.floor(strings.length / 2)].firstChild;
  text.parentElement.scrollIntoView({ block: 'center' });
  getSelection().collapse(text, text.length);
  return new Promise((resolve) => setTimeout(resolve, 300));
}

/**
 * Starts watching the main thread: a chain of 0 ms timers notes every gap between two of its
 * turns, each the length of the tasks that ran in between (to within the timers' 4 ms clamp).
 * Works where the long-task API does not (WebKit).
 */
export function watchStalls() {
  window.stalls = { gaps: [], watching: true, savesBefore: window.editorHarness.saves.length };
  let last = performance.now();
  const turn = () => {
    const now = performance.now();
    window.stalls.gaps.push({ start: last, end: now });
    last = now;
    if (window.stalls.watching) setTimeout(turn, 0);
  };
  setTimeout(turn, 0);
}

/**
 * Waits for the chapter session's first save since `watchStalls` and for the database's delayed
 * write to storage after it. Resolves to the save's duration and the longest main-thread stalls
 * since `watchStalls`, by where they ended: before the save (the keystroke's), from the autosave's
 * tick (whose task starts the save) through the save, and after it (the write to storage).
 */
export async function autosaveStall(storageDelayMs) {
  const saves = window.editorHarness.saves;
  while (saves.length === window.stalls.savesBefore || saves[saves.length - 1].ended === undefined) await new Promise((resolve) => setTimeout(resolve, 20));
  await new Promise((resolve) => setTimeout(resolve, storageDelayMs));
  window.stalls.watching = false;
  const { started, ended } = saves[saves.length - 1];
  const longest = (from, to) => Math.max(0, ...window.stalls.gaps.filter((gap) => gap.end > from && gap.end <= to).map((gap) => gap.end - gap.start));
  return { saveMs: ended - started, keystrokeMs: longest(0, started), savingMs: longest(started, ended), storingMs: longest(ended, Infinity) };
}

/**
 * `lines` numbered lines that make `size` characters in all, the last one not empty: its text,
 * unique in the whole, tells the page that the text is shown.
 */
export function numberedLines(size, lines) {
  const filler = '雨'.repeat(Math.ceil(size / lines));
  return Array.from({ length: lines }, (_, index) => `第${index + 1}行${filler}`.slice(0, Math.ceil(size / lines) - 1))
    .join('\n')
    .slice(0, size);
}

/** Puts `text` on the clipboard at the next copy, as a copy from another program would. */
export function offerOnCopy(text) {
  window.addEventListener(
    'copy',
    (event) => {
      event.clipboardData.setData('text/plain', text);
      event.preventDefault();
      event.stopImmediatePropagation();
    },
    { capture: true, once: true },
  );
}

/**
 * Installs `window.measureText(start, tail, letter, watchMs)`, which resolves to the milliseconds
 * from `start` until the page shows a text ending in `tail` (in the textarea, or in the editor's
 * last paragraph), after the frame that paints it; then, when `letter` is given, until it shows
 * `tail` + `letter`; and the longest main-thread stall in the `watchMs` from `start`, seen by a
 * chain of 0 ms timers as in `watchStalls`.
 */
export function installTextMeasure() {
  const shows = (suffix) => {
    const area = document.querySelector('textarea');
    if (area) return area.value.endsWith(suffix);
    const paragraphs = document.querySelectorAll('[data-slate-node="element"]');
    return paragraphs.length > 0 && paragraphs[paragraphs.length - 1].textContent.endsWith(suffix);
  };
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  const paintedSince = (start) =>
    new Promise((resolve) =>
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now() - start);
        channel.port2.postMessage(null);
      }),
    );
  window.measureText = async (start, tail, letter, watchMs) => {
    let longestStall = 0;
    let last = performance.now();
    const watched = new Promise((resolve) => {
      const turn = () => {
        const now = performance.now();
        longestStall = Math.max(longestStall, now - last);
        last = now;
        if (now - start < watchMs) setTimeout(turn, 0);
        else resolve();
      };
      setTimeout(turn, 0);
    });
    while (!shows(tail)) await frame();
    const shownMs = await paintedSince(start);
    let letterMs;
    if (letter) {
      while (!shows(tail + letter)) await frame();
      letterMs = await paintedSince(start);
    }
    await watched;
    return { shownMs, letterMs, longestStall };
  };
}

/** From the next paste on, `window.pasteResult` resolves to what `measureText` finds, counted from the paste event. */
export function armPaste({ tail, letter, watchMs }) {
  window.pasteResult = new Promise((resolve) => {
    document.addEventListener('paste', () => resolve(window.measureText(performance.now(), tail, letter, watchMs)), { capture: true, once: true });
  });
}

/**
 * Opens `text`: as a stored chapter through the chapter session (stored first, untimed), or as
 * the textarea's new value. Resolves to what `measureText` finds, counted from the opening.
 */
export async function timeOpening({ surface, text, tail, watchMs }) {
  if (surface === 'textarea') {
    const start = performance.now();
    const area = document.querySelector('textarea');
    area.value = text;
    area.setSelectionRange(text.length, text.length);
    return window.measureText(start, tail, '', watchMs);
  }
  const chapterId = await window.editorHarness.storeChapter(text);
  const start = performance.now();
  const [result] = await Promise.all([window.measureText(start, tail, '', watchMs), window.editorHarness.openStoredChapter(chapterId)]);
  return result;
}
