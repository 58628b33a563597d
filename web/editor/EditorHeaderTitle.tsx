// The left part of the editor's desktop header: room for the chapter side bar while it is open,
// the buttons to the previous and the next chapter, then the open chapter's name (pressing it
// keeps the chapter, its cross closes it); none of them takes the keyboard from the editor. The
// header's other controls keep their size at every window width: the name takes the room they
// leave and ends in an ellipsis when that is short, and only when even a short name would not fit
// does the room over the side bar give way.
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { ChapterRepository } from '../data';
import { noDragRegion, UiKit } from '../design';
import { deliveredKeysApplied } from '../shell/deliveredKeys';
import { Router } from '../shell/router';
import { openAdjacentChapter, type Direction } from './adjacentChapter';
import { keepFocus } from './keepFocus';
import { useSinglePress } from './singlePress';

export const chapterSideBarKey = 'chapter-side-bar';
/** The side bar's width less the header's own left part it covers. */
const spacerWidth = 270 - 64;
const switchButtonSize = 28;
const closeButtonSize = 28;
const nameBox = { margin: 4, paddingLeft: 12, paddingRight: 3, gap: 4 };
/** As much of a name as the box keeps in the least room: two characters and the ellipsis. */
const nameTextMinWidth = 40;
/** The switch buttons and the name box at its narrowest, which the title never goes below. */
const titleMinWidth =
  2 * switchButtonSize + 2 * nameBox.margin + nameBox.paddingLeft + nameTextMinWidth + nameBox.gap + closeButtonSize + nameBox.paddingRight;

async function closeChapter(bookId: string): Promise<void> {
  await deliveredKeysApplied().catch((error: unknown) => console.error('closing the chapter: cannot learn the keys delivered', error));
  Router.openEditor({ bookId });
}

function AdjacentChapterButton({ direction, bookId, chapterId }: { direction: Direction; bookId: string; chapterId: string }) {
  const colors = UiKit.useThemeColors();
  const press = useSinglePress(() => void openAdjacentChapter(direction, bookId, chapterId));
  return (
    <UiKit.IconButton
      testID={`editor-${direction}-chapter`}
      icon={direction === 'previous' ? 'chevron-left' : 'chevron-right'}
      size={switchButtonSize}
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
  // The editor leaves the screen with the chapter: keys delivered before the press reach it first.
  const close = useSinglePress(() => void closeChapter(bookId));
  if (!chapter) return null;
  return (
    <UiKit.Hoverable style={styles.nameHover}>
      {({ hovered }) => (
        <View style={[styles.name, { backgroundColor: hovered ? colors.semantic.brandSubtle : colors.background.secondary }]} onMouseDown={keepFocus}>
          <Pressable accessibilityRole="button" testID="editor-chapter-name" dataSet={noDragRegion.dataSet} style={[styles.namePress, noDragRegion.style]} onPress={reopen}>
            <Text numberOfLines={1} style={[UiKit.textStyles['font13-medium'], styles.nameText, { color: colors.text.primary }]}>
              {chapter.name}
            </Text>
          </Pressable>
          <UiKit.IconButton
            testID="editor-close-chapter"
            icon="close"
            size={closeButtonSize}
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
      <UiKit.SideBar width={spacerWidth} uniqueKey={chapterSideBarKey} containerStyle={styles.spacer} />
      <View style={[styles.title, bookId && chapterId && styles.titleWithName]}>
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
  spacer: { flexShrink: 1, minWidth: 0 },
  title: { flex: 1, flexDirection: 'row', alignItems: 'center', marginRight: 12, minWidth: 0 },
  adjacent: { flexDirection: 'row', alignItems: 'center' },
  titleWithName: { minWidth: titleMinWidth },
  nameHover: { flexShrink: 1, minWidth: 0, marginHorizontal: nameBox.margin },
  name: { flexDirection: 'row', alignItems: 'center', height: 36, borderRadius: 10, paddingLeft: nameBox.paddingLeft, paddingRight: nameBox.paddingRight },
  namePress: { flexShrink: 1, height: '100%', justifyContent: 'center', marginRight: nameBox.gap, cursor: 'pointer' },
  nameText: { maxWidth: 150, flexShrink: 1 },
});
