/** Presentation attributes of one path; the current colour flows in through "currentColor". */
export type IconPathAttrs = Record<string, string | number>;

/** One icon: its paths in a `width` × 1024 box and the name it is addressed by. */
export interface IconRecord {
  icon: {
    paths: string[];
    /** One record per path, same order; a path without one takes the view's fill and stroke. */
    attrs?: IconPathAttrs[];
    width?: number;
  };
  properties: { name: string };
}

export interface IconSet {
  /** The tool that produced the set; not used when drawing. */
  generatorSource: string;
  IcoMoonType: 'selection';
  icons: IconRecord[];
}
