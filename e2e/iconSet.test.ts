// Every icon drawn by Chromium: each leaves ink, all of it inside its 1024 box. The sheet of all
// icons is kept as .build/icon-sheet.png, to look the drawings over by eye.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { iconSet } from '../web/design/icons/iconSet.generated.ts';
import { openBrowser, repoRoot, type BrowserSession } from './support/index.ts';

let browser: BrowserSession;

beforeAll(async () => {
  browser = await openBrowser({ viewport: { width: 1280, height: 800 } });
});

afterAll(async () => {
  await browser?.close();
});

interface DrawnBounds {
  name: string;
  left: number;
  top: number;
  right: number;
  bottom: number;
}

describe('the icon set in a browser', () => {
  it('draws every icon with ink inside its box', async () => {
    const { page } = browser;
    // Blue current colour on grey, so fixed colours and white details show on the sheet.
    await page.setContent(`<!doctype html><style>
      body { margin: 8px; font: 10px sans-serif; background: #e8e8e8;
             display: grid; grid-template-columns: repeat(12, 100px); gap: 4px; }
      figure { margin: 0; padding: 4px 0; display: flex; flex-direction: column; align-items: center;
               background: #f4f4f4; }
      svg { width: 48px; height: 48px; color: #1d4ed8; stroke: currentColor; fill: currentColor; }
      figcaption { margin-top: 2px; overflow-wrap: anywhere; text-align: center; }
    </style>`);

    const bounds = await page.evaluate((icons) => {
      const SVG = 'http://www.w3.org/2000/svg';
      const attribute = (key: string) => key.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
      return icons.map(({ icon, properties }): DrawnBounds => {
        const figure = document.body.appendChild(document.createElement('figure'));
        const svg = figure.appendChild(document.createElementNS(SVG, 'svg'));
        svg.setAttribute('viewBox', `0 0 ${icon.width ?? 1024} 1024`);
        let halfStroke = 0;
        icon.paths.forEach((d, index) => {
          const path = svg.appendChild(document.createElementNS(SVG, 'path'));
          path.setAttribute('d', d);
          const attrs = icon.attrs?.[index] ?? {};
          for (const [key, value] of Object.entries(attrs)) path.setAttribute(attribute(key), String(value));
          if (attrs.stroke !== undefined && attrs.stroke !== 'none') {
            halfStroke = Math.max(halfStroke, Number(attrs.strokeWidth ?? 1) / 2);
          }
        });
        figure.appendChild(document.createElement('figcaption')).textContent = properties.name;
        const box = svg.getBBox();
        return {
          name: properties.name,
          left: box.x - halfStroke,
          top: box.y - halfStroke,
          right: box.x + box.width + halfStroke,
          bottom: box.y + box.height + halfStroke,
        };
      });
    }, iconSet.icons);

    await page.screenshot({ path: `${repoRoot}.build/icon-sheet.png`, fullPage: true });

    expect(bounds).toHaveLength(iconSet.icons.length);
    const faults = bounds.filter(
      ({ left, top, right, bottom }) =>
        !(right - left > 0 && bottom - top > 0 && left >= -1 && top >= -1 && right <= 1025 && bottom <= 1025),
    );
    expect(faults).toEqual([]);
  });
});
