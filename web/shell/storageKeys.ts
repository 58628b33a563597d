// Every key the front-end keeps in its key-value stores. A key's meaning belongs to the module that
// reads it; this list only keeps the names in one place so that no two owners pick the same one.

/** Keys of the settings store ("ambit"). */
export const StorageKeys = {
  /** Login token (through `queryStore`; "" counts as absent). */
  token: 'storage-token-key',
  /** Cached user record as JSON (through `queryStore`). */
  userInfo: 'storage-user-info',
  /** A web social login (false) or binding (true) finished and waits for its message. */
  socialRedirectType: 'social_redirect_type_key',
  /** Prefix of the unfolded volume ids of one chapter list: + book id, or + scope + "_" + book id. */
  unfoldVolumeIdsPrefix: 'unfold_volume_ids_storage_key_',
  /** Prefix of the unfolded setup-category ids: + scope + "_" + book id. */
  unfoldCategoryIdsPrefix: 'unfold_category_ids_storage_key_',
  showBookSortTip: 'show_book_sort_tip_key_3',
  editorFocusMode: 'editor_focus_mode_key',
  bookChapterReverse: 'book_chapter_reverse_storage_key',
  autoCheckSensitiveWords: 'auto_check_sensitive_words_key',
  bookPreviewFontSize: 'book_preview_fontSize_key',
  bookPreviewBackgroundColor: 'book_preview_background_color_key',
  editorFloatingWordCount: 'editor_floating_word_count_key',
  editorLiveTypingInfo: 'editor_live_typing_info_key',
  editorLineHeight: 'editor_line_height_key',
  editorLetterSpacing: 'editor_letter_spacing_key',
  editorFontBold: 'editor_font_bold_key',
  editorFontSize: 'editor_fontSize_key',
  editorFontColor: 'editor_fontColor_key',
  editorBackgroundColor: 'editor_backgroundColor_key',
  editorInsertBreakAutoIndentEnabled: 'editor_insert_break_auto_indent_enabled_key',
  editorFormatIndentEnabled: 'editor_format_indent_enabled_key',
  editorFormatMergeSpacesEnabled: 'editor_format_merge_spaces_enabled_key',
  editorFormatParagraphsLines: 'editor_format_paragraphs_lines_key',
  editorFormatIndentCount: 'editor_format_indent_count_key',
} as const;

/** Key of the writing-calendar setting store ("watermelondb"). */
export const CalendarSettingKeys = { accentUnwrittenDate: 'accent_unwritten_date_key' } as const;

/** Key of the default store ("mmkv.default"). */
export const DefaultStoreKeys = { syncStatus: 'sync_status_storage_key' } as const;
