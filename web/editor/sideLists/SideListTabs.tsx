// The side lists' tab page: the open book's chapters, outlines and setups under a tab strip. It
// reads the book from the route that hosts it (the Book route beside the editor, or the floating
// list's own route) and names the hosting screen after the book.
import { useEffect, useState } from 'react';
import { StyleSheet, View } from 'react-native';
import { ActionSheets } from '../../books/actions/actionSheets';
import { BookRepository } from '../../data';
import { UiKit } from '../../design';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { ChapterList } from './ChapterList';
import { OutlineList } from './OutlineList';
import { SetupList } from './SetupList';

const titles = ['章节', '大纲', '设定'] as const;
const routes = [{ key: 'ChapterList' }, { key: 'OutlineList' }, { key: 'SetupList' }];
const renderScene = UiKit.BottomNavigationSceneMap({ ChapterList, OutlineList, SetupList });
/** What the "more" button beside the tabs offers, per tab. */
const moreActions = [ActionSheets.openBookChapterMoreAction, ActionSheets.openBookOutlineMoreAction, ActionSheets.openBookSetupCategoryMoreAction];

function useBookTitle(bookId: string | undefined): void {
  const navigation = Navigation.useNavigation();
  const book = BookRepository.useBookById(bookId);
  const name = book?.name;
  useEffect(() => {
    if (name !== undefined) navigation.setOptions({ title: name });
  }, [navigation, name]);
}

export function SideListTabs() {
  const { bookId } = Router.useEditorRoute();
  const colors = UiKit.useThemeColors();
  const [index, setIndex] = useState(0);
  useBookTitle(bookId);
  return (
    <View style={[styles.column, { backgroundColor: colors.background.primary }]} testID="side-list-tabs">
      <UiKit.TopTabBar
        data={titles}
        index={index}
        onIndexChange={setIndex}
        right={<UiKit.IconButton icon="quarn-more" iconSize="small" hoverEnabled onPress={() => bookId && moreActions[index](bookId)} />}
      />
      <UiKit.BottomNavigation navigationState={{ index, routes }} onIndexChange={setIndex} renderScene={renderScene} />
    </View>
  );
}

const styles = StyleSheet.create({
  column: { flex: 1 },
});
