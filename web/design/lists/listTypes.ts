// What the sortable list shows and draws with.

/** How the list draws its rows. */
export const ListTypes = { list: 0, section: 1, sort: 2, detail: 3 } as const;
export type ListType = (typeof ListTypes)[keyof typeof ListTypes];

/** What a row's button at the right does; `none` shows no button. */
export const ListActions = { none: 0, more: 1, choose: 2 } as const;
export type ListAction = (typeof ListActions)[keyof typeof ListActions];

export interface ListItemData {
  uuid: string;
  name: string;
  message?: string;
  /** A group row, such as a volume. */
  section?: boolean;
  /** The group is open. */
  unfold?: boolean;
  action?: ListAction;
}

export interface ListColors {
  text: string;
  textGray: string;
  icon: string;
  line: string;
  background: string;
  shadow: string;
}

/** The rows' glyphs: open-group arrow, closed-group arrow, more mark and drag handle. */
export interface ListIcons {
  down?: string;
  right?: string;
  more?: string;
  menu?: string;
}
