// What an action sheet is made of: rows of icon actions, with an optional header, footer and preview.
import type { ReactNode } from 'react';

export interface ActionSheetItem {
  /** A name of the icon set. */
  icon: string;
  text: string;
  /** Runs once the sheet has closed. */
  onPress?: () => void;
  /** Draws the icon in the error colour. */
  danger?: boolean;
  iconColor?: string;
  iconSize?: number;
}

/** The MoreAction route's parameters. */
export interface MoreActionParams {
  items: ActionSheetItem[][];
  header?: ReactNode;
  footer?: ReactNode;
  /** Drawn above the sheet. */
  preview?: () => ReactNode;
}
