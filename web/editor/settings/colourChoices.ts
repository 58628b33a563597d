// Which swatches of a colour list are checked, and what a press on one stores. The empty first
// entry stands for the theme colour: it is drawn in that colour, and choosing it removes the
// stored value so the theme colour applies again.

export interface ColourChoice {
  /** The list entry; "" for the theme colour. */
  entry: string;
  /** The colour the swatch is drawn in. */
  drawn: string;
  /** Drawn in the colour in use; such a swatch cannot be pressed. */
  selected: boolean;
  /** What pressing the swatch stores; undefined removes the stored value. */
  stores: string | undefined;
}

const sameColour = (a: string, b: string) => a.toLowerCase() === b.toLowerCase();

export function colourChoices(entries: readonly string[], themeColour: string, stored: string | undefined): ColourChoice[] {
  const inUse = stored ?? themeColour;
  return entries.map((entry) => {
    const drawn = entry || themeColour;
    return { entry, drawn, selected: sameColour(drawn, inUse), stores: entry || undefined };
  });
}
