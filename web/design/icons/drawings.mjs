// Our own drawings, for what @tabler/icons has no glyph for. Same 24-unit grid as tabler;
// `filled` drawings take their colour through the fill, `outline` ones through a round stroke.

export const drawings = {
  // The penguin's scarf, drawn under the tabler outline of the mark.
  'qq-scarf': {
    kind: 'filled',
    paths: [
      'M5.6 9.4c4 1.4 8.8 1.4 12.8 -.1l.6 1.9c-4.5 1.7 -9.7 1.7 -14 .1z',
      'M14.6 11.6l2.3 -.5l.9 3.4l-2.3 .5z',
    ],
  },
  'qq-feet': {
    kind: 'filled',
    paths: [
      'M8 19.6l-1.9 1.2c-.7 .6 -.5 1.2 .6 1.2h4.3l-.6 -2.4z',
      'M16 19.6l1.9 1.2c.7 .6 .5 1.2 -.6 1.2h-4.3l.6 -2.4z',
    ],
  },
  // The empty-state picture: an open tray on a soft floor shadow.
  'no-data-shadow': {
    kind: 'filled',
    paths: ['M2 21a10 1.6 0 1 0 20 0a10 1.6 0 1 0 -20 0z'],
  },
  'no-data-tray': {
    kind: 'filled',
    paths: ['M5.6 5.6h12.8v12.8h-12.8z'],
  },
};
