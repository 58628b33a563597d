// Permission questions of the screens that pick pictures, and the permission settings list. On
// the desktop and in a browser no permission exists, so every answer is fixed.

export interface PermissionRow {
  title: string;
  message: string;
  permissions: string[];
}

export interface PhotoPermissionOptions {
  openPermissions?: () => void;
  /** Shows the explanation and calls `proceed` once it is in place. */
  onMessage?: (message: string, proceed: () => void) => void;
  onDismiss?: () => void;
  /** Offer the system settings when a permission is refused. */
  openSetting?: boolean;
}

const RESULTS = {
  UNAVAILABLE: 'unavailable',
  BLOCKED: 'blocked',
  DENIED: 'denied',
  GRANTED: 'granted',
  LIMITED: 'limited',
} as const;

export type PermissionStatus = (typeof RESULTS)[keyof typeof RESULTS];

export const PermissionService = {
  /** The rows of the permission settings screen: none here. */
  all: [] as PermissionRow[],
  RESULTS,
  requestPhotoPermission: async (_options?: PhotoPermissionOptions): Promise<void> => {},
  /** The status of each permission of `all`: an empty map here. */
  checkPermissions: async (): Promise<Record<string, PermissionStatus>> => ({}),
  requestPermissions: async (_permissions: string[], _options?: PhotoPermissionOptions): Promise<void> => {},
};
