// Closing the on-screen keyboard before the screen changes under it.
import { KeyboardController } from 'react-native-keyboard-controller';

export const KeyboardHelper = {
  /** Resolves once the keyboard is closed, or after `timeoutMs` at the latest. */
  dismiss(timeoutMs = 250): Promise<void> {
    return Promise.race([
      KeyboardController.dismiss(),
      new Promise<void>((resolve) => setTimeout(resolve, timeoutMs)),
    ]);
  },
};
