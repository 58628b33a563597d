// What the cover grid shows and draws with.
export interface CoverItem {
  uuid: string;
  /** The cover image's address; empty or missing for none. */
  url?: string;
  name: string;
}

export interface CoverGridColors {
  text: string;
  /** The name on the frosted label: always a dark tone. */
  textDark: string;
  textGray: string;
  background: string;
  buttonBackground: string;
  buttonText: string;
  shadow: string;
  shadow2: string;
}
