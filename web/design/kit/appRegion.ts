// Window-drag regions of the frameless window. The desktop host moves the window for a press inside
// an element marked "drag" that is not inside one marked "no-drag".

export const dragRegion = {
  dataSet: { appRegion: 'drag' },
  style: { WebkitAppRegion: 'drag' },
} as const;

export const noDragRegion = {
  dataSet: { appRegion: 'no-drag' },
  style: { WebkitAppRegion: 'no-drag' },
} as const;
