// What the chapter editor benchmark runs inside the page, the same in Chromium and in the host's
// web view: each function is self-contained, so that it can be handed to the page as source.

/** A chapter of `size` characters: indented paragraphs of about 100 characters. */
export function chapter(size) {
  const line = '　　他推开门，雨声一下子大了起来，巷子尽头的灯还亮着，像是谁在等一个迟迟不归的人。'.repeat(3).slice(0, 99);
  return `${line}\n`.repeat(Math.ceil(size / 100)).slice(0, size);
}

/** Resolves once the test page has mounted its editor. */
export function harnessReady() {
  return new Promise((resolve) => {
    const check = () => ('editorHarness' in window ? resolve(true) : setTimeout(check, 20));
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
  await new Promise((resolve) => setTimeout(resolve, 300));
  window.editorHarness.editor.focus();
  await new Promise((resolve) => setTimeout(resolve, 100));
  if (!document.activeElement?.hasAttribute('data-slate-editor')) throw new Error('the editor did not take the focus');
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
