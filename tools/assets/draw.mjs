// Writes the kit's design assets into web/design/assets/files/: the pictures of drawings.mjs,
// rendered by Debian's Chromium at their own size (PNG on a transparent ground, or JPEG), and the
// two ripple animations of ripples.mjs and the empty-state animation of emptyState.mjs as Lottie
// JSON. The files are committed; run this again (`npm run draw:assets`) only after changing a drawing.
import { mkdirSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { drawings } from './drawings.mjs';
import { emptyState } from './emptyState.mjs';
import { waterRipples } from './ripples.mjs';

const target = fileURLToPath(new URL('../../web/design/assets/files/', import.meta.url));
mkdirSync(target, { recursive: true });

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  const page = await browser.newPage({ deviceScaleFactor: 1 });
  for (const [name, { svg, width, height, type }] of Object.entries(drawings)) {
    await page.setViewportSize({ width, height });
    await page.setContent(`<!doctype html><html><body style="margin:0;background:transparent">${svg}</body></html>`);
    const image = await page.screenshot({
      type,
      clip: { x: 0, y: 0, width, height },
      ...(type === 'png' ? { omitBackground: true } : { quality: 88 }),
    });
    writeFileSync(`${target}${name}.${type}`, image);
    console.log(`${name}.${type}: ${width}×${height}, ${image.length} bytes`);
  }
} finally {
  await browser.close();
}

const animations = [
  { name: 'water_ripples_0', frameRate: 30, frames: 120, color: '#5A8CFE' },
  { name: 'water_ripples_1', frameRate: 29.97, frames: 121, color: '#1FBF7A' },
];
const lotties = [...animations.map((animation) => [animation.name, waterRipples(animation)]), ['empty', emptyState()]];
for (const [name, animation] of lotties) {
  const json = JSON.stringify(animation);
  writeFileSync(`${target}${name}.json`, json);
  console.log(`${name}.json: ${json.length} bytes`);
}
