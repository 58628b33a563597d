// The kit's pictures, drawn as SVG: the logo (plain and with its drop shadow), the default book
// cover, the three trend pictures of the statistics page and the four list-row glyphs.
// draw.mjs renders them to the PNG and JPEG files the page bundles.

const brand = '#2D68FE';
const brandLight = '#5B8CFF';

/** The logo's shapes in a 512 box: an ink-brush sail over a boat on two waves. */
function logoShapes(id) {
  return `
  <defs>
    <linearGradient id="${id}" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="${brandLight}"/>
      <stop offset="1" stop-color="${brand}"/>
    </linearGradient>
  </defs>
  <rect x="16" y="16" width="480" height="480" rx="112" fill="url(#${id})"/>
  <path d="M266 100 C 306 168, 340 228, 350 292 L 266 292 Z" fill="#FFFFFF"/>
  <path d="M248 138 C 216 190, 192 240, 180 292 L 248 292 Z" fill="#FFFFFF" opacity="0.72"/>
  <path d="M116 312 L 396 312 C 376 362, 332 386, 256 386 C 180 386, 136 362, 116 312 Z" fill="#FFFFFF"/>
  <path d="M112 424 q 24 -18 48 0 t 48 0 t 48 0 t 48 0 t 48 0 t 48 0" fill="none" stroke="#FFFFFF"
        stroke-width="12" stroke-linecap="round" opacity="0.6"/>`;
}

const svg = (width, height, body) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${body}</svg>`;

const logo = svg(512, 512, logoShapes('logo-fill'));

const logoShadow = svg(
  512,
  512,
  `<defs>
    <filter id="shadow" x="-20%" y="-20%" width="140%" height="150%">
      <feDropShadow dx="0" dy="14" stdDeviation="18" flood-color="#1A3FA8" flood-opacity="0.35"/>
    </filter>
  </defs>
  <g filter="url(#shadow)" transform="translate(56 40) scale(0.78125)">${logoShapes('logo-shadow-fill')}</g>`,
);

/** A cover with a title strip and no title: it stands for any book whose own cover is missing. */
const bookCover = svg(
  300,
  400,
  `<defs>
    <linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#EEF2FA"/>
      <stop offset="1" stop-color="#C9D6F0"/>
    </linearGradient>
  </defs>
  <rect width="300" height="400" fill="url(#paper)"/>
  <rect x="14" y="14" width="272" height="372" fill="none" stroke="#9FB3DD" stroke-width="2"/>
  <rect x="20" y="20" width="260" height="360" fill="none" stroke="#9FB3DD" stroke-width="1" opacity="0.6"/>
  <rect x="200" y="40" width="48" height="170" fill="#FFFFFF" stroke="#7F97CC" stroke-width="2"/>
  <path d="M210 62 H238 M210 90 H238 M210 118 H238 M210 146 H238 M210 174 H238" stroke="#C3CFEA" stroke-width="6"
        stroke-linecap="round"/>
  <path d="M120 250 C 138 280, 150 306, 154 330 L 120 330 Z" fill="${brand}" opacity="0.55"/>
  <path d="M72 338 L 172 338 C 164 356, 148 364, 122 364 C 96 364, 80 356, 72 338 Z" fill="${brand}" opacity="0.55"/>
  <path d="M48 372 q 16 -10 32 0 t 32 0 t 32 0 t 32 0 t 32 0" fill="none" stroke="${brand}" stroke-width="4"
        stroke-linecap="round" opacity="0.35"/>`,
);

/** A smooth trend line over a fading fill, on a transparent ground. */
function trend(points, color, id) {
  const width = 300;
  const height = 150;
  const step = width / (points.length - 1);
  const xy = points.map((value, index) => [index * step, height - 12 - value * (height - 30)]);
  // Catmull-Rom through the points, written as cubic Bézier segments.
  let line = `M${xy[0][0]} ${xy[0][1]}`;
  for (let i = 0; i < xy.length - 1; ++i) {
    const [p0, p1, p2, p3] = [xy[Math.max(0, i - 1)], xy[i], xy[i + 1], xy[Math.min(xy.length - 1, i + 2)]];
    const c1 = [p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6];
    const c2 = [p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6];
    line += ` C${c1.map((v) => v.toFixed(1)).join(' ')}, ${c2.map((v) => v.toFixed(1)).join(' ')}, ${p2[0]} ${p2[1].toFixed(1)}`;
  }
  return svg(
    width,
    height,
    `<defs>
      <linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="${color}" stop-opacity="0.32"/>
        <stop offset="1" stop-color="${color}" stop-opacity="0"/>
      </linearGradient>
    </defs>
    <path d="${line} L${width} ${height} L0 ${height} Z" fill="url(#${id})"/>
    <path d="${line}" fill="none" stroke="${color}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>`,
  );
}

/** The list rows' glyphs: one colour on transparent ground, tinted where they are drawn. */
const glyph = (body) => svg(200, 200, body);
const chevron = (d) => glyph(`<path d="${d}" fill="none" stroke="#000000" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>`);

/** name → { svg, width, height, type } */
export const drawings = {
  logo: { svg: logo, width: 512, height: 512, type: 'png' },
  logo_shadow: { svg: logoShadow, width: 512, height: 512, type: 'png' },
  book_cover: { svg: bookCover, width: 300, height: 400, type: 'jpeg' },
  line_0: { svg: trend([0.1, 0.25, 0.2, 0.45, 0.4, 0.7, 0.95], brand, 'line0'), width: 300, height: 150, type: 'png' },
  line_1: { svg: trend([0.3, 0.6, 0.35, 0.75, 0.5, 0.85, 0.7], '#21C17A', 'line1'), width: 300, height: 150, type: 'png' },
  line_2: { svg: trend([0.6, 0.35, 0.5, 0.2, 0.55, 0.45, 0.9], '#F27F0D', 'line2'), width: 300, height: 150, type: 'png' },
  list_down: { svg: chevron('M50 75 L100 125 L150 75'), width: 200, height: 200, type: 'png' },
  list_right: { svg: chevron('M75 50 L125 100 L75 150'), width: 200, height: 200, type: 'png' },
  list_more: {
    svg: glyph('<circle cx="40" cy="100" r="16"/><circle cx="100" cy="100" r="16"/><circle cx="160" cy="100" r="16"/>'),
    width: 200,
    height: 200,
    type: 'png',
  },
  list_menu: {
    svg: glyph('<path d="M40 60 H160 M40 100 H160 M40 140 H160" stroke="#000000" stroke-width="16" stroke-linecap="round"/>'),
    width: 200,
    height: 200,
    type: 'png',
  },
};
