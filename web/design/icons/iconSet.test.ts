import { describe, expect, it } from 'vitest';
import { iconNames, iconSet } from './iconSet.generated';

/** The names callers use, in the set's order. */
const expectedNames = [
  'action_copy', 'action_move', 'action_select_all_n', 'action_select_all_s', 'action_trash', 'apple_black',
  'apple_white', 'arrow_down_fill', 'arrow_down', 'arrow_right_fill', 'arrow_right', 'bell', 'book_create',
  'book_export', 'book_fill', 'book_import', 'book_order', 'book_preview', 'book_recover', 'book_recycle_bin',
  'book_sort', 'box_arrows-random', 'box_blockquote-2', 'box_cloud-check', 'box_copy-2', 'box_file-export',
  'box_file-import', 'box_file-info', 'box_folder-check', 'box_library', 'box_list-details', 'box_mood-check',
  'box_photo-share', 'box_replace-user', 'box_scan-eye', 'box_settings-2', 'box_square-rounded-plus',
  'box_trash', 'brand-unity', 'brightness-up', 'calendar_arrow_left', 'calendar_arrow_right', 'catalog',
  'category_fill', 'chapter_batch', 'chapter_create', 'chapter_edit', 'chapter_export', 'chapter_fill',
  'chapter_order', 'chapter_preview', 'chapter_recover', 'chapter_recycle_bin', 'chapter_sort', 'check_fill',
  'check', 'close', 'device_chrome', 'device_default', 'device_desktop', 'device_ipad', 'device_iphone',
  'device_mobile', 'device_tablet', 'edit_fill', 'file_fill', 'focus_mode_fill', 'fold_fill', 'folder_fill',
  'folder_move', 'folder-open', 'folder', 'info-circle', 'keyboard_hide', 'keyboard_setting', 'keyboard_show',
  'login_apple_black', 'login_apple_white', 'login_qq', 'login_wechat', 'login_weibo', 'me_desktop', 'me_font',
  'me_gift', 'me_night', 'me_qq', 'me_share', 'me-shield', 'menu', 'more_line', 'multiple_choice_n',
  'multiple_choice_s', 'nav_back_fill', 'nav_chapter_fill', 'nav_chapter_recover_fill', 'nav_close_fill',
  'nav_more_fill', 'nav_setting_fill', 'nav_trash_fill', 'no_data', 'outline_create', 'outline_edit',
  'outline_recover', 'outline_recycle_bin', 'outline_sort', 'password_invisible', 'password_visible',
  'permission_camera', 'permission_photo', 'permission_storage', 'photo', 'qq', 'redo_fill', 'setting_normal',
  'settings-2', 'setup_attribute_edit', 'setup_attribute_sort', 'setup_category_create', 'setup_category_edit',
  'setup_category_sort', 'setup_create', 'setup_edit', 'setup_recover', 'setup_recycle_bin', 'setup_sort',
  'share_fill', 'sidebar_calendar', 'sidebar_home', 'sidebar_logout', 'sidebar_setting', 'sidebar_statistics',
  'sidebar_trash', 'tab_chart', 'tab_home', 'tab_me', 'toast_close', 'toast_error', 'toast_info',
  'toast_success', 'trash', 'typesetting_fill', 'uncheck', 'undo_fill', 'unfocus_mode_fill', 'unfold_fill',
  'volume_create', 'volume_edit', 'volume_recover', 'volume_release', 'volume_sort', 'volume', 'wechat',
  'arrow-left', 'calendar-month-filled', 'calendar-month', 'chevron-left', 'chevron-right', 'dots-vertical',
  'dots', 'graph-filled', 'graph', 'home-filled', 'home', 'login-apple-black', 'login-apple-white', 'login-qq',
  'login-wechat', 'multiple-choice-n', 'multiple-choice-s', 'settings-filled', 'settings', 'toast-close',
  'toast-error', 'toast-info', 'toast-success', 'x', 'quarn-book-create', 'quarn-book-export',
  'quarn-book-fill', 'quarn-book-import', 'quarn-book-order', 'quarn-book-preview', 'quarn-book-recover',
  'quarn-book-recycle-bin', 'quarn-book-sort', 'quarn-category', 'quarn-chapter-batch', 'quarn-chapter-create',
  'quarn-chapter-edit', 'quarn-chapter-export', 'quarn-chapter-fill', 'quarn-chapter-order',
  'quarn-chapter-preview', 'quarn-chapter-recover', 'quarn-chapter-recycle-bin', 'quarn-chapter-sort',
  'quarn-chapter', 'quarn-edit', 'quarn-focus-mode', 'quarn-graph-filled', 'quarn-home-filled', 'quarn-more',
  'quarn-password-invisible', 'quarn-password-visible', 'quarn-redo', 'quarn-setting-desktop',
  'quarn-setting-font', 'quarn-setting-gift', 'quarn-setting-night', 'quarn-setting-qq', 'quarn-setting-share',
  'quarn-setting-shield', 'quarn-setting-theme', 'quarn-settings', 'quarn-share', 'quarn-typesetting',
  'quarn-undo', 'quarn-unfocus_mode', 'quarn-user-filled',
];

/**
 * The points where the segments of a path (absolute commands) end. Curves bend between them,
 * and their control points may lie outside the ink, so only these are checked here; the browser
 * test measures the drawn bounds.
 */
function endPoints(d: string): [number, number][] {
  const found: [number, number][] = [];
  let x = 0;
  let y = 0;
  // Numbers per segment, and where the segment's end point sits among them.
  const shape: Record<string, [number, number]> = {
    M: [2, 0],
    L: [2, 0],
    T: [2, 0],
    S: [4, 2],
    Q: [4, 2],
    C: [6, 4],
    A: [7, 5],
  };
  for (const [, command, rest] of d.matchAll(/([A-Za-z])([^A-Za-z]*)/g)) {
    const args = rest.trim() === '' ? [] : rest.trim().split(/[\s,]+/).map(Number);
    if (command === 'Z') continue;
    if (command === 'H' || command === 'V') {
      for (const value of args) found.push(command === 'H' ? [(x = value), y] : [x, (y = value)]);
      continue;
    }
    if (!(command in shape)) throw new Error(`relative or unknown command ${command} in ${d}`);
    const [size, end] = shape[command];
    for (let at = 0; at < args.length; at += size) {
      found.push([(x = args[at + end]), (y = args[at + end + 1])]);
    }
  }
  return found;
}

describe('the icon set', () => {
  it('holds every name callers use, once, in order', () => {
    expect(iconNames).toEqual(expectedNames);
    expect(iconSet.icons.map((record) => record.properties.name)).toEqual(expectedNames);
    expect(iconSet.IcoMoonType).toBe('selection');
  });

  it.each(expectedNames)('draws "%s" in the 1024 box', (name) => {
    const record = iconSet.icons.find((icon) => icon.properties.name === name)!;
    const { paths, attrs, width } = record.icon;
    expect(width).toBe(1024);
    expect(paths.length).toBeGreaterThanOrEqual(1);
    expect(paths.length).toBeLessThanOrEqual(20);
    expect(attrs).toHaveLength(paths.length);
    paths.forEach((d, index) => {
      const { fill, stroke, strokeWidth } = attrs![index];
      // Something is painted: a fill or a stroke.
      expect(fill !== 'none' || (stroke !== undefined && stroke !== 'none')).toBe(true);
      // A stroke's centre line keeps half the stroke inside the box.
      const margin = stroke !== undefined && stroke !== 'none' ? Number(strokeWidth) / 2 : 0;
      const ends = endPoints(d);
      expect(ends.length).toBeGreaterThan(0);
      for (const [x, y] of ends) {
        expect(Math.min(x, y), `${name} path ${index}`).toBeGreaterThanOrEqual(margin - 0.5);
        expect(Math.max(x, y), `${name} path ${index}`).toBeLessThanOrEqual(1024 - margin + 0.5);
      }
    });
  });
});
