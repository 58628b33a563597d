// A dialog acts on its first press only. A double click, or Enter held down (the key repeats),
// must neither hand a result over twice nor pop twice: the second pop would close the screen
// under the dialog as well. Every pressable of one dialog route shares the route's lock, so the
// backdrop, "取消" and the submit button of a sheet cannot all act.
import { useCallback, useEffect, useMemo } from 'react';
import { Navigation } from '../navigation';
import { Router } from '../router';

/** Routes whose action is running or has closed them. */
const busyRoutes = new Set<string>();

/**
 * An action is true when it has closed the dialog and false when the dialog stays open (an
 * intercept check said so), which frees it for the next press.
 */
export type DialogAction = () => boolean | Promise<boolean>;

export function useDialogAction() {
  const { key } = Navigation.useRoute();
  useEffect(() => () => void busyRoutes.delete(key), [key]);

  /**
   * Runs the action unless an earlier action of the same route is still running or has closed
   * the route. An action that fails frees the route and rejects.
   */
  const run = useCallback(
    async (action: DialogAction) => {
      if (busyRoutes.has(key)) return;
      busyRoutes.add(key);
      try {
        if (!(await action())) busyRoutes.delete(key);
      } catch (error) {
        busyRoutes.delete(key);
        throw error;
      }
    },
    [key],
  );

  return useMemo(
    () => ({
      run,
      /** Closes the dialog. */
      close: () =>
        void run(() => {
          Router.goBack();
          return true;
        }),
      /** Closes the dialog and runs `then` once it has been popped. */
      closeThen: (then: () => void) =>
        void run(() => {
          Router.goBackSafely(then);
          return true;
        }),
    }),
    [run],
  );
}
