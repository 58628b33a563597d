// The rows of the settings menu: settings pages (capitalised routes of the settings stack) and
// actions (lower-case), four sections, and which rows each layout leaves out.

export interface SettingMenuRow {
  label: string;
  route: string;
  /** The row needs a login. */
  verify: boolean;
}

export const SettingMenuSections: { data: SettingMenuRow[] }[] = [
  {
    data: [
      { label: '账号与绑定', route: 'Account', verify: true },
      { label: '登录设备管理', route: 'LoginDevice', verify: true },
      { label: '邀请好友', route: 'InviteFriends', verify: true },
    ],
  },
  {
    data: [
      { label: '系统主题', route: 'Theme', verify: false },
      { label: '权限设置', route: 'permission', verify: false },
      { label: '清除缓存', route: 'cache', verify: false },
      { label: '实验室', route: 'Laboratory', verify: true },
    ],
  },
  {
    data: [
      { label: '意见反馈', route: 'feedback', verify: false },
      { label: '给个好评', route: 'review', verify: false },
    ],
  },
  { data: [{ label: '关于我们', route: 'About', verify: false }] },
];

/** Pages that need a login: losing it while one of them shows gives way to About. */
export const verifiedSettingRoutes = SettingMenuSections.flatMap(({ data }) => data.filter((row) => row.verify).map((row) => row.route));

/** The permission row never shows; the compact profile screen offers invitation and theme itself. */
export function isShownSettingRow(route: string, desktop: boolean): boolean {
  if (route === 'permission') return false;
  return desktop || (route !== 'InviteFriends' && route !== 'Theme');
}
