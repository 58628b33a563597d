// The left part of the editor's desktop header: room for the chapter side bar while it is open,
// the buttons to the previous and the next chapter, then the open chapter's name (pressing it
// keeps the chapter, its cross closes it).
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { ChapterRepository } from '../data';
import { noDragRegion, UiKit } from '../design';
import { Router } from '../shell/router';
import { openAdjacentChapter, type Direction } from './adjacentChapter';
import { keepFocus } from './keepFocus';
import { useSinglePress } from './singlePress';

export const chapterSideBarKey = 'chapter-side-bar';
/** The side bar's width less the header's own left part it covers. */
const spacerWidth = 270 - 64;

function AdjacentChapterButton({ direction, bookId, chapterId }: { direction: Direction; bookId: string; chapterId: string }) {
  const colors = UiKit.useThemeColors();
  const press = useSinglePress(() => void openAdjacentChapter(direction, bookId, chapterId));
  return (
    <UiKit.IconButton
      testID={`editor-${direction}-chapter`}
      icon={direction === 'previous' ? 'chevron-left' : 'chevron-right'}
      size={28}
      iconSize="micro"
      iconColor={colors.text.primary}
      hoverEnabled
      onPress={press}
    />
  );
}

/** The chapter's name with its close cross beside it, on one rounded ground that lights up on hover. */
function ChapterNameButton({ bookId, chapterId }: { bookId: string; chapterId: string }) {
  const colors = UiKit.useThemeColors();
  const chapter = ChapterRepository.useChapterById(chapterId);
  // The chapter stays the same, so the editor keeps its text.
  const reopen = useSinglePress(() => Router.openEditor({ bookId, chapterId }));
  const close = useSinglePress(() => Router.openEditor({ bookId }));
  if (!chapter) return null;
  return (
    <UiKit.Hoverable>
      {({ hovered }) => (
        <View style={[styles.name, { backgroundColor: hovered ? colors.semantic.brandSubtle : colors.background.secondary }]}>
          <Pressable accessibilityRole="button" dataSet={noDragRegion.dataSet} style={[styles.namePress, noDragRegion.style]} onPress={reopen}>
            <Text numberOfLines={1} style={[UiKit.textStyles['font13-medium'], styles.nameText, { color: colors.text.primary }]}>
              {chapter.name}
            </Text>
          </Pressable>
          <UiKit.IconButton
            testID="editor-close-chapter"
            icon="close"
            size={28}
            iconSize="micro"
            iconColor={colors.text.primary}
            hoverEnabled
            hoverColor={colors.semantic.errorSubtle}
            onPress={close}
          />
        </View>
      )}
    </UiKit.Hoverable>
  );
}

export function EditorHeaderTitle({ bookId, chapterId }: { bookId?: string; chapterId?: string }) {
  return (
    <>
      <UiKit.SideBar width={spacerWidth} uniqueKey={chapterSideBarKey} />
      <View style={styles.title}>
        {bookId && chapterId && (
          <>
            {/* Before the name, whose width changes with the chapter: they never move under the pointer.
                A press leaves the keyboard in the editor, so keys typed just before it still reach the chapter they were typed into. */}
            <View style={styles.adjacent} onMouseDown={keepFocus}>
              <AdjacentChapterButton direction="previous" bookId={bookId} chapterId={chapterId} />
              <AdjacentChapterButton direction="next" bookId={bookId} chapterId={chapterId} />
            </View>
            <ChapterNameButton bookId={bookId} chapterId={chapterId} />
          </>
        )}
      </View>
    </>
  );
}

const styles = StyleSheet.create({
  title: { flex: 1, flexDirection: 'row', alignItems: 'center', marginRight: 12, minWidth: 0 },
  adjacent: { flexDirection: 'row', alignItems: 'center' },
  name: { flexDirection: 'row', alignItems: 'center', height: 36, borderRadius: 10, paddingLeft: 12, paddingRight: 3, minWidth: 0, flexShrink: 1, marginHorizontal: 4 },
  namePress: { flexShrink: 1, height: '100%', justifyContent: 'center', marginRight: 4, cursor: 'pointer' },
  nameText: { maxWidth: 150, flexShrink: 1 },
});
