// Numbers as they are stored in the rows; changing one breaks every stored and synchronised row.

export enum RecordStatus {
  Normal = 0,
  Trash = 1,
  Delete = 2,
}

export enum BookType {
  Book = 0,
  Group = 1,
}

export enum DeviceType {
  APP = 0,
  PC = 1,
}

export enum InputDeviceType {
  PhysicalKeyboard = 0,
  VirtualKeyboard = 1,
}

export enum StatisticsPeriod {
  week = 0,
  month = 1,
}

export enum WordCountMode {
  Characters = 0,
  CharactersWithOutSpaces = 1,
  ChineseCharacters = 2,
}

/** Day keys of statistics rows; zero-padded, so text order is date order. */
export const DAY_FORMAT = 'YYYY-MM-DD';
export const MONTH_DAY_FORMAT = 'MM/DD';
