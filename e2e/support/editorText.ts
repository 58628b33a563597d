// What the chapter editor shows, read from its drawn paragraphs.
import type { Page } from 'playwright-core';

/** The document's text as the editor shows it, paragraphs joined by line feeds (the placeholder left out). */
export const shownText = (page: Page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('[data-slate-node="element"]')]
      .map((paragraph) => [...paragraph.querySelectorAll('[data-slate-string]')].map((leaf) => leaf.textContent).join(''))
      .join('\n'),
  );
