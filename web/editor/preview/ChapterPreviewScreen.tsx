// A chapter as a reader would see it: the title over a dashed rule, then the text at the preview's
// own font size on its own paper colour, the volume name above and the word count below. A click on
// the left or right third turns to the previous or next chapter of the book; the middle opens the
// menu with the table of contents and the preview settings.
import { useEffect, useRef, useState } from 'react';
import { Pressable, ScrollView, StyleSheet, Text, View, type GestureResponderEvent } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { BookService } from '../../books/BookService';
import { useChapterWithContent, VolumeRepository } from '../../data';
import { UiKit } from '../../design';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { previewClickAction } from './previewClick';
import { turnPreviewPage } from './previewNavigation';
import { PreviewMenu } from './PreviewMenu';

const indicatorDelayMs = 150;

/**
 * Whether the page indicator shows: from 150 ms after the screen opens until the font size changes
 * or another chapter is opened here; it does not come back while the screen stays open.
 */
function usePageIndicatorShown(chapterId: string, fontSize: number): boolean {
  const [delayPassed, setDelayPassed] = useState(false);
  const [dismissed, setDismissed] = useState(false);
  const first = useRef({ chapterId, fontSize });
  useEffect(() => {
    const timer = setTimeout(() => setDelayPassed(true), indicatorDelayMs);
    return () => clearTimeout(timer);
  }, []);
  useEffect(() => {
    if (chapterId !== first.current.chapterId || fontSize !== first.current.fontSize) setDismissed(true);
  }, [chapterId, fontSize]);
  return delayPassed && !dismissed;
}

export function ChapterPreviewScreen() {
  const { chapterId } = Navigation.useRoute().params as { chapterId: string };
  const colors = UiKit.useThemeColors();
  const desktop = UiKit.useDesktopStyle();
  const insets = useSafeAreaInsets();
  const navigation = Navigation.useNavigation();
  const [backgroundColor] = BookService.useBookPreviewBackgroundColor();
  const [fontSize] = BookService.useBookPreviewFontSize();
  const { chapter, content } = useChapterWithContent(chapterId);
  const volume = VolumeRepository.useVolumeById(chapter?.parentId);
  const [menuShown, setMenuShown] = useState(false);
  const [width, setWidth] = useState(0);
  const page = useRef<HTMLElement | null>(null);
  const indicatorShown = usePageIndicatorShown(chapterId, fontSize);

  useEffect(() => {
    if (!desktop) navigation.setOptions({ cardStyle: { backgroundColor } });
  }, [desktop, navigation, backgroundColor]);

  const onPageClick = (event: GestureResponderEvent) => {
    const left = page.current?.getBoundingClientRect().left ?? 0;
    const offset = (event.nativeEvent as unknown as MouseEvent).clientX - left;
    const action = previewClickAction(offset, width);
    if (action === 'menu') setMenuShown((shown) => !shown);
    else void turnPreviewPage(action, chapterId);
  };

  const onChapterSelected = (selectedId: string) => {
    setMenuShown(false);
    Router.goBackSafely(() => Router.openChapterPreview({ chapterId: selectedId }));
  };

  const bar = [styles.bar, { backgroundColor }];
  const secondaryText = [UiKit.textStyles['font12-medium'], { color: colors.text.secondary }];
  return (
    <View
      ref={page as never}
      testID="screen-ChapterPreview"
      style={[styles.screen, { backgroundColor }, !desktop && { paddingTop: insets.top, paddingBottom: insets.bottom }]}
      onLayout={(event) => setWidth(event.nativeEvent.layout.width)}
    >
      <ScrollView style={styles.fill} contentContainerStyle={styles.grow}>
        <Pressable testID="preview-page" style={styles.content} onPress={onPageClick}>
          <Text style={[UiKit.textStyles['font28-bold'], { fontSize: fontSize + 9, lineHeight: 35, color: colors.text.primary }]}>
            {chapter?.name ?? ''}
          </Text>
          <UiKit.DashedLine style={styles.rule} />
          {!!content?.content && (
            <Text testID="preview-text" style={{ fontSize, lineHeight: 25, color: colors.text.primary }}>
              {content.content}
            </Text>
          )}
        </Pressable>
      </ScrollView>
      <View style={[bar, styles.topBar, !desktop && { top: insets.top }]}>
        <Text testID="preview-volume" style={secondaryText}>
          {volume?.name ?? ''}
        </Text>
      </View>
      <View style={[bar, styles.bottomBar, !desktop && { bottom: insets.bottom }]}>
        <Text testID="preview-count" style={secondaryText}>
          本章{chapter?.count ?? 0}字
        </Text>
        {indicatorShown && (
          <Text testID="preview-page-indicator" style={secondaryText}>
            1 / 1
          </Text>
        )}
      </View>
      <PreviewMenu
        shown={menuShown}
        title={chapter?.name ?? ''}
        onHide={() => setMenuShown(false)}
        onCatalog={() => {
          setMenuShown(false);
          Router.openSwitchChapter({ chapterId, onSelected: onChapterSelected });
        }}
        onSettings={() => {
          setMenuShown(false);
          Router.openBookPreviewSetting();
        }}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  screen: { flex: 1, overflow: 'hidden' },
  fill: { flex: 1 },
  grow: { flexGrow: 1 },
  content: { flexGrow: 1, paddingHorizontal: 16, paddingVertical: 50, cursor: 'default' },
  rule: { marginVertical: 25 },
  bar: { position: 'absolute', left: 0, right: 0, height: 50, paddingHorizontal: 16, flexDirection: 'row', alignItems: 'center' },
  topBar: { top: 0, justifyContent: 'flex-end' },
  bottomBar: { bottom: 0, justifyContent: 'space-between' },
});
