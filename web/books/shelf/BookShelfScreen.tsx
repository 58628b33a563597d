// The book shelf, the first screen: the writer's books as covers, with the book written in last
// above the grid (compact layout) or in a bar under it (desktop layout), and an offer to create the
// first book while the shelf is empty. It only reads; every change goes through a dialog or menu.
import { StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { BookRepository, findLatestEditedChapterIdByBookId, prefetchLatestEditedChapter, useLatestEditedChapter } from '../../data';
import { Assets, type HeaderInfo, UiKit } from '../../design';
import { Router } from '../../shell/router';
import { Utils } from '../../shell/utils';
import { useBottomInset } from '../../shell/windowInsets';
import { BookService } from '../BookService';
import { ContextMenus } from '../actions/contextMenus';
import { InputDialogs } from '../actions/inputDialogs';

type LatestEdited = ReturnType<typeof useLatestEditedChapter>;

function headerCard({ book, chapter }: LatestEdited): HeaderInfo | undefined {
  if (!book || !chapter) return undefined;
  return {
    uuid: book.id,
    name: book.name,
    url: book.cover ?? '',
    brief: book.brief || '还没有书籍简介哦～',
    message: `上次码字：${chapter.name}`,
    height: 164,
    buttonText: '继续码字',
    contentInset: { left: 7, right: 7, bottom: 35 },
  };
}

function continueWriting({ book, chapter }: LatestEdited): void {
  if (book && chapter) Router.openEditor({ bookId: book.id, chapterId: chapter.id });
}

/** Desktop: into the chapter edited last, or the chapter page when the book has none left. */
async function openBookOnDesktop(bookId: string): Promise<void> {
  const chapterId = await findLatestEditedChapterIdByBookId(bookId);
  if (chapterId) Router.openEditor({ bookId, chapterId });
  else Router.openChapter({ bookId });
}

/** The empty shelf: a right-click on it opens the shelf menu, as on the grid's background. */
function ShelfEmpty() {
  return (
    <UiKit.ContextMenuPressable style={styles.screen} onContextMenu={(x, y) => ContextMenus.showBookMenu({ x, y })}>
      <UiKit.Empty message="还没有创建书籍哦～" buttonText="创建书籍" onPress={InputDialogs.showCreateBook} containerStyle={styles.empty} />
    </UiKit.ContextMenuPressable>
  );
}

function ContinueWritingBar({ latest }: { latest: LatestEdited }) {
  const colors = UiKit.useThemeColors();
  const bottom = useSafeAreaInsets().bottom;
  const { book, chapter } = latest;
  if (!book) return null;
  return (
    <View testID="continue-writing-bar" style={[styles.bar, { paddingBottom: 12 + bottom, boxShadow: `0 0 10px ${colors.shadow.primary}` }]}>
      <UiKit.FastImage
        source={{ uri: book.cover ?? undefined }}
        placeholder={Assets.bookCover}
        style={[styles.cover, { borderColor: colors.border.primary }]}
      />
      <View style={styles.info}>
        <Text numberOfLines={1} style={[UiKit.textStyles['font15-semibold'], { color: colors.text.primary }]}>
          {book.name}
        </Text>
        <Text style={[UiKit.textStyles['font11-medium'], styles.time, { color: colors.text.secondary }]}>
          上次码字时间：{chapter ? Utils.formatDate(chapter.updatedAt.getTime()) : ''}
        </Text>
      </View>
      <UiKit.Button size="small" text="继续码字" containerColor={colors.semantic.brandSecondary} onPress={() => continueWriting(latest)} />
    </View>
  );
}

/** Reads what the shelf shows before it first renders, so that it renders once, with its books. */
export async function prefetchBookShelf(): Promise<void> {
  await Promise.all([BookRepository.prefetchBooks(), prefetchLatestEditedChapter()]);
}

export function BookShelfScreen() {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const bottomInset = useBottomInset(desktop);
  const books = BookService.useGridBookData();
  const latest = useLatestEditedChapter();
  // Grid and header card appear together, once both queries have answered.
  const data = latest.queryCompleted ? books : undefined;
  return (
    <View testID="screen-BookShelf" style={[styles.screen, { backgroundColor: colors.background.primary }]}>
      <UiKit.GridView
        data={data}
        dragEnabled={false}
        placeholder={Assets.bookCover}
        headerInfo={desktop ? undefined : headerCard(latest)}
        bottomInset={bottomInset}
        ListEmptyComponent={ShelfEmpty}
        onPress={(index) => {
          const bookId = data?.[index]?.uuid;
          if (!bookId) return;
          if (desktop) void openBookOnDesktop(bookId).catch(() => {});
          else Router.openChapter({ bookId });
        }}
        onHeaderPress={() => continueWriting(latest)}
        onContextMenu={(index, x, y) => ContextMenus.showBookMenu({ x, y }, index < 0 ? undefined : data?.[index]?.uuid)}
      />
      {desktop && <ContinueWritingBar latest={latest} />}
    </View>
  );
}

const styles = StyleSheet.create({
  screen: { flex: 1 },
  empty: { paddingBottom: 100 },
  bar: { flexDirection: 'row', alignItems: 'center', paddingHorizontal: 25, paddingTop: 12 },
  cover: { width: 40, height: 53, borderRadius: 5, borderWidth: StyleSheet.hairlineWidth, overflow: 'hidden' },
  info: { flex: 1, paddingHorizontal: 16, height: 46, justifyContent: 'space-between' },
  time: { marginBottom: 2 },
});
