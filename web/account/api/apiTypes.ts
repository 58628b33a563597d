// Values and results of the service's API shared by several screens.

/** The `platform` of a device record. */
export const PlatformType = {
  IOS: 'ios',
  ANDROID: 'android',
  WINDOWS: 'windows',
  MACOS: 'macos',
  LINUX: 'linux',
  WEB: 'web',
} as const;
export type PlatformType = (typeof PlatformType)[keyof typeof PlatformType];

export const FeedbackType = { BUG: 'bug', FEATURE: 'feature' } as const;
export type FeedbackType = (typeof FeedbackType)[keyof typeof FeedbackType];

export interface CheckUpdateResult {
  /** Truthy when a newer version exists. */
  newVersion?: unknown;
  /** Release notes. */
  message?: string;
  downloadUrl?: string;
  /** The new-version dialog then offers no way to skip. */
  forceUpdate?: boolean;
}

/** One server-side version of a chapter's text. */
export interface BackupVersion {
  createTime: string;
  content: string;
  [field: string]: unknown;
}

export interface BackupListPage {
  list: BackupVersion[];
  /** Cursor of the next page; absent or null on the last one. */
  nextId?: string | null;
}

export interface LoginDeviceItem {
  deviceInfo: { platform: PlatformType; name: string };
  loginTime: string;
}
