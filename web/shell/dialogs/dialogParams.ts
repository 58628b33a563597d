// What each dialog route is opened with. The router opens the dialogs and the dialogs close through
// the router, so their parameters live apart from both.
import type { ReactNode } from 'react';
import type { StyleProp, TextStyle, ViewStyle } from 'react-native';

/** The Alert route's parameters. */
export interface AlertParams {
  /** Default "温馨提示"; an empty text hides the title. */
  title?: string;
  /** A text, or a node drawn as it is. */
  content?: ReactNode;
  cancelTitle?: string;
  submitTitle?: string;
  /** Called once the dialog starts closing through the left button. */
  cancel?: () => void;
  /** Called once the dialog starts closing through the right button. */
  submit?: () => void;
  /** Run on a press before closing; resolving to true keeps the dialog open. */
  interceptCancel?: () => Promise<boolean>;
  interceptSubmit?: () => Promise<boolean>;
  cancelButtonColor?: string;
  cancelTextColor?: string;
  submitButtonColor?: string;
  submitTextColor?: string;
  danger?: boolean;
  topContainerStyle?: StyleProp<ViewStyle>;
  titleStyle?: StyleProp<TextStyle>;
  contentContainerStyle?: StyleProp<ViewStyle>;
  contentStyle?: StyleProp<TextStyle>;
}

export interface ChooseListParams {
  title?: string;
  data?: string[];
  defaultIndex?: number;
  onSelectedIndex?: (index: number) => void;
}

export interface InputContentParams {
  placeholder?: string;
  defaultValue?: string;
  maxLength?: number;
  /** Receives the text as typed, blanks and all. */
  onSuccess?: (text: string) => void;
}

export interface InputNameParams {
  title?: string;
  buttonText?: string;
  placeholder?: string;
  defaultValue?: string;
  maxLength?: number;
  /** Receives the text as typed, blanks and all. */
  onSuccess?: (text: string) => void;
}

export interface WheelPickerParams {
  title?: string;
  index?: number;
  options?: string[];
  onIndexChanged?: (index: number) => void;
}
