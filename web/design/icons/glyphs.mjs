// Which drawing stands for each icon name, in the set's order. Read at build time by tools/icons.
//
// A glyph is one of:
//   'book'                 an outline icon of @tabler/icons
//   'filled:book'          a solid icon of @tabler/icons
//   'own:qq-scarf'         one of our own drawings (drawings.mjs)
//   { layers: [...] }      several of the above stacked; each layer may be scaled by `scale` and
//                          moved to `at` ([x, y]), keep only some of its paths (`only`, indices),
//                          carry a fixed `color` in place of the current colour, and thin its
//                          strokes along with its scale (`thinStroke`).
// Positions and sizes are in the 24-unit grid the tabler icons are drawn on.

/** An entity glyph with a small action mark (a glyph name or a layer) in its lower right corner. */
const badged = (base, badge) => ({
  layers: [
    { glyph: base, scale: 0.66 },
    { ...(typeof badge === 'string' ? { glyph: badge } : badge), scale: 0.56, at: [11, 11] },
  ],
});

/** A solid mark with details in fixed white, drawn with strokes thinned along with them. */
const whiteOn = (base, detail, { scale = 0.55, only } = {}) => ({
  layers: [
    { glyph: base },
    {
      glyph: detail,
      color: '#FFFFFF',
      scale,
      at: [12 * (1 - scale), 12 * (1 - scale)],
      only,
      thinStroke: true,
    },
  ],
});

const fixed = (glyph, color) => ({ layers: [{ glyph, color }] });

/** Apple's mark on a disc: black on white or white on black. */
const appleOnDisc = (disc, mark) => ({
  layers: [
    { glyph: 'filled:circle', color: disc },
    { glyph: 'filled:brand-apple', color: mark, scale: 0.55, at: [5.2, 5] },
  ],
});

// The entities the writer manages.
const BOOK = 'book';
const CHAPTER = 'file-text';
const OUTLINE = 'list-tree';
const SETUP = 'world';
const VOLUME = 'stack-2';

// The actions done on them, as marks small enough to sit in a corner: the restore arrow without
// its hub and the bin without its ribs stay readable at half size.
const CREATE = 'plus';
const EDIT = 'pencil';
const ORDER = 'switch-vertical';
const SORT = 'arrows-move-vertical';
const PREVIEW = 'eye';
const RECOVER = { glyph: 'restore', only: [0, 1] };
const RECYCLE_BIN = { glyph: 'trash', only: [0, 3, 4] };

const book = {
  create: badged(BOOK, CREATE),
  export: 'book-upload',
  fill: 'filled:book',
  import: 'book-download',
  order: badged(BOOK, ORDER),
  preview: badged(BOOK, PREVIEW),
  recover: badged(BOOK, RECOVER),
  recycleBin: badged(BOOK, RECYCLE_BIN),
  sort: badged(BOOK, SORT),
};

const chapter = {
  batch: 'list-check',
  create: 'file-plus',
  edit: 'file-pencil',
  export: 'file-export',
  fill: 'filled:file-text',
  order: badged(CHAPTER, ORDER),
  preview: badged(CHAPTER, PREVIEW),
  recover: badged(CHAPTER, RECOVER),
  recycleBin: badged(CHAPTER, RECYCLE_BIN),
  sort: badged(CHAPTER, SORT),
};

const focusMode = whiteOn('filled:circle', 'maximize');
const unfocusMode = whiteOn('filled:circle', 'minimize');
const loginAppleBlack = appleOnDisc('#000000', '#FFFFFF');
const loginAppleWhite = appleOnDisc('#FFFFFF', '#000000');
const multipleChoice = { n: 'square', s: 'filled:square-check' };
const toast = {
  close: 'filled:circle-x',
  // Errors and warnings share the mark; the toast colours it.
  error: 'filled:alert-circle',
  info: 'filled:info-circle',
  success: 'filled:circle-check',
};

export const glyphs = {
  action_copy: 'copy',
  action_move: 'file-arrow-right',
  action_select_all_n: 'copy-check',
  action_select_all_s: 'filled:copy-check',
  action_trash: 'trash',
  apple_black: fixed('filled:brand-apple', '#000000'),
  apple_white: fixed('filled:brand-apple', '#FFFFFF'),
  arrow_down_fill: 'filled:caret-down',
  arrow_down: 'chevron-down',
  arrow_right_fill: 'filled:caret-right',
  arrow_right: 'chevron-right',
  bell: 'bell',
  book_create: book.create,
  book_export: book.export,
  book_fill: book.fill,
  book_import: book.import,
  book_order: book.order,
  book_preview: book.preview,
  book_recover: book.recover,
  book_recycle_bin: book.recycleBin,
  book_sort: book.sort,
  'box_arrows-random': 'arrows-random',
  'box_blockquote-2': 'blockquote',
  'box_cloud-check': 'cloud-check',
  'box_copy-2': 'copy',
  'box_file-export': 'file-export',
  'box_file-import': 'file-import',
  'box_file-info': 'file-info',
  'box_folder-check': 'folder-check',
  box_library: 'library',
  'box_list-details': 'list-details',
  'box_mood-check': 'mood-check',
  'box_photo-share': 'photo-share',
  'box_replace-user': 'replace-user',
  'box_scan-eye': 'scan-eye',
  'box_settings-2': 'settings-2',
  'box_square-rounded-plus': 'square-rounded-plus',
  box_trash: 'trash',
  'brand-unity': 'brand-unity',
  'brightness-up': 'brightness-up',
  calendar_arrow_left: 'chevron-left',
  calendar_arrow_right: 'chevron-right',
  catalog: 'list',
  category_fill: 'filled:category',
  chapter_batch: chapter.batch,
  chapter_create: chapter.create,
  chapter_edit: chapter.edit,
  chapter_export: chapter.export,
  chapter_fill: chapter.fill,
  chapter_order: chapter.order,
  chapter_preview: chapter.preview,
  chapter_recover: chapter.recover,
  chapter_recycle_bin: chapter.recycleBin,
  chapter_sort: chapter.sort,
  check_fill: 'filled:circle-check',
  check: 'circle-check',
  close: 'x',
  device_chrome: 'brand-chrome',
  device_default: 'devices',
  device_desktop: 'device-desktop',
  device_ipad: 'device-ipad',
  device_iphone: {
    layers: [{ glyph: 'device-mobile' }, { glyph: 'filled:brand-apple', scale: 0.3, at: [8.4, 7.6] }],
  },
  device_mobile: 'device-mobile',
  device_tablet: 'device-tablet',
  edit_fill: 'filled:pencil',
  file_fill: 'filled:file',
  focus_mode_fill: focusMode,
  fold_fill: 'filled:square-minus',
  folder_fill: 'filled:folder',
  folder_move: 'folder-arrow-right',
  'folder-open': 'folder-open',
  folder: 'folder',
  'info-circle': 'info-circle',
  keyboard_hide: 'keyboard-hide',
  keyboard_setting: badged('keyboard', 'adjustments-horizontal'),
  keyboard_show: 'keyboard-show',
  login_apple_black: loginAppleBlack,
  login_apple_white: loginAppleWhite,
  login_qq: 'brand-qq',
  login_wechat: 'brand-wechat',
  login_weibo: 'brand-weibo',
  me_desktop: 'device-desktop',
  me_font: 'typography',
  me_gift: 'gift',
  me_night: 'moon',
  me_qq: 'brand-qq',
  me_share: 'share',
  'me-shield': 'shield-check',
  menu: 'menu-2',
  more_line: 'dots',
  multiple_choice_n: multipleChoice.n,
  multiple_choice_s: multipleChoice.s,
  nav_back_fill: 'filled:circle-chevron-left',
  nav_chapter_fill: chapter.fill,
  nav_chapter_recover_fill: badged('filled:file-text', RECOVER),
  nav_close_fill: 'filled:circle-x',
  nav_more_fill: 'filled:dots',
  nav_setting_fill: 'filled:settings',
  nav_trash_fill: 'filled:trash',
  no_data: {
    layers: [
      { glyph: 'own:no-data-shadow', color: '#EEEEEE' },
      { glyph: 'own:no-data-tray', color: '#F5F5F5' },
      { glyph: 'inbox', color: '#C7C7C7', scale: 0.8, at: [2.4, 1.6] },
    ],
  },
  outline_create: badged(OUTLINE, CREATE),
  outline_edit: badged(OUTLINE, EDIT),
  outline_recover: badged(OUTLINE, RECOVER),
  outline_recycle_bin: badged(OUTLINE, RECYCLE_BIN),
  outline_sort: badged(OUTLINE, SORT),
  password_invisible: 'eye-off',
  password_visible: 'eye',
  permission_camera: 'camera',
  permission_photo: 'photo',
  permission_storage: 'database',
  photo: whiteOn('filled:square-rounded', 'photo', { scale: 0.7, only: [0, 2, 3] }),
  qq: {
    layers: [
      { glyph: 'own:qq-scarf', color: '#EB1923' },
      { glyph: 'own:qq-feet', color: '#FAAB07' },
      { glyph: 'brand-qq', color: '#000000' },
    ],
  },
  redo_fill: 'arrow-forward-up',
  setting_normal: 'settings',
  'settings-2': 'settings-2',
  setup_attribute_edit: badged('tag', EDIT),
  setup_attribute_sort: badged('tag', SORT),
  setup_category_create: 'category-plus',
  setup_category_edit: badged('category', EDIT),
  setup_category_sort: badged('category', SORT),
  setup_create: badged(SETUP, CREATE),
  setup_edit: badged(SETUP, EDIT),
  setup_recover: badged(SETUP, RECOVER),
  setup_recycle_bin: badged(SETUP, RECYCLE_BIN),
  setup_sort: badged(SETUP, SORT),
  share_fill: 'share',
  sidebar_calendar: 'calendar',
  sidebar_home: 'home',
  sidebar_logout: 'logout',
  sidebar_setting: 'settings',
  sidebar_statistics: 'chart-bar',
  sidebar_trash: 'trash',
  tab_chart: 'chart-bar',
  tab_home: 'home',
  tab_me: 'user',
  toast_close: toast.close,
  toast_error: toast.error,
  toast_info: toast.info,
  toast_success: toast.success,
  trash: 'trash',
  // One-click typesetting indents every paragraph.
  typesetting_fill: 'indent-increase',
  uncheck: 'circle',
  undo_fill: 'arrow-back-up',
  unfocus_mode_fill: unfocusMode,
  unfold_fill: 'filled:square-plus',
  volume_create: badged(VOLUME, CREATE),
  volume_edit: badged(VOLUME, EDIT),
  volume_recover: badged(VOLUME, RECOVER),
  // Releasing a volume lets its chapters out.
  volume_release: 'stack-pop',
  volume_sort: badged(VOLUME, SORT),
  volume: VOLUME,
  wechat: fixed('brand-wechat', '#45B035'),
  'arrow-left': 'arrow-left',
  'calendar-month-filled': 'filled:calendar-month',
  'calendar-month': 'calendar-month',
  'chevron-left': 'chevron-left',
  'chevron-right': 'chevron-right',
  'dots-vertical': 'dots-vertical',
  dots: 'dots',
  'graph-filled': 'filled:graph',
  graph: 'graph',
  'home-filled': 'filled:home',
  home: 'home',
  'login-apple-black': loginAppleBlack,
  'login-apple-white': loginAppleWhite,
  'login-qq': 'brand-qq',
  'login-wechat': 'brand-wechat',
  'multiple-choice-n': multipleChoice.n,
  'multiple-choice-s': multipleChoice.s,
  'settings-filled': 'filled:settings',
  settings: 'settings',
  'toast-close': toast.close,
  'toast-error': toast.error,
  'toast-info': toast.info,
  'toast-success': toast.success,
  x: 'x',
  'quarn-book-create': book.create,
  'quarn-book-export': book.export,
  'quarn-book-fill': book.fill,
  'quarn-book-import': book.import,
  'quarn-book-order': book.order,
  'quarn-book-preview': book.preview,
  'quarn-book-recover': book.recover,
  'quarn-book-recycle-bin': book.recycleBin,
  'quarn-book-sort': book.sort,
  'quarn-category': 'category',
  'quarn-chapter-batch': chapter.batch,
  'quarn-chapter-create': chapter.create,
  'quarn-chapter-edit': chapter.edit,
  'quarn-chapter-export': chapter.export,
  'quarn-chapter-fill': chapter.fill,
  'quarn-chapter-order': chapter.order,
  'quarn-chapter-preview': chapter.preview,
  'quarn-chapter-recover': chapter.recover,
  'quarn-chapter-recycle-bin': chapter.recycleBin,
  'quarn-chapter-sort': chapter.sort,
  'quarn-chapter': CHAPTER,
  'quarn-edit': 'edit',
  'quarn-focus-mode': 'maximize',
  'quarn-graph-filled': 'filled:graph',
  'quarn-home-filled': 'filled:home',
  'quarn-more': 'dots',
  'quarn-password-invisible': 'eye-off',
  'quarn-password-visible': 'eye',
  'quarn-redo': 'arrow-forward-up',
  'quarn-setting-desktop': 'device-desktop',
  'quarn-setting-font': 'typography',
  'quarn-setting-gift': 'gift',
  'quarn-setting-night': 'moon',
  'quarn-setting-qq': 'brand-qq',
  'quarn-setting-share': 'share',
  'quarn-setting-shield': 'shield-check',
  'quarn-setting-theme': 'palette',
  'quarn-settings': 'settings',
  'quarn-share': 'share',
  'quarn-typesetting': 'indent-increase',
  'quarn-undo': 'arrow-back-up',
  'quarn-unfocus_mode': 'minimize',
  'quarn-user-filled': 'filled:user',
};
