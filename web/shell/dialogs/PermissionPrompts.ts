// Asking for permissions with an explanation first: the explanation stays up as a warning toast
// and the system's own prompt comes up under it. On the desktop nothing needs asking, so both
// resolve at once and show nothing.
import { Toast } from '../../design';
import { PermissionService } from '../permissions';
import { Router } from '../router';

/** Shows the explanation until it is dismissed, and lets the prompt proceed once it is in place. */
function showMessage(text: string, proceed: () => void): void {
  Toast.warning(text, { duration: 0, onShown: proceed });
}

type PermissionResult = Awaited<ReturnType<typeof PermissionService.requestPermissions>>;

const prompts = { openPermissions: Router.openPermissions, onMessage: showMessage, onDismiss: Toast.dismiss };

export const PermissionPrompts = {
  /** Resolves when a picture may be picked. */
  requestPhotoPermission: (): Promise<void> => PermissionService.requestPhotoPermission(prompts),

  /** Asks for the permissions, offering the system settings when refused; `done` gets the result. */
  requestPermissions: (permissions: string[], done: (result: PermissionResult) => void): Promise<void> =>
    PermissionService.requestPermissions(permissions, { ...prompts, openSetting: true }).then(
      done,
      (error: unknown) => void Toast.error(error instanceof Error ? error.message : String(error)),
    ),
};
