// Writing a new outline or editing one: its name and content, stored by "保存", which then goes
// back. A failed write keeps the screen and what was typed, and says so.
import { useLayoutEffect, useState } from 'react';
import { ScrollView, StyleSheet } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { OutlineRepository } from '../../data';
import { Toast, UiKit } from '../../design';
import { DeviceInfo } from '../../shell/deviceInfo';
import { FailureTexts } from '../../shell/dialogs/reported';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { InputDialogs } from '../actions/inputDialogs';
import { useOutlineEdit, type OutlineFields } from './outlineEdit';
import { useRouteParams } from './routeParams';

const contentPlaceholder = '请输入大纲内容~';

function storeOutline(bookId: string, outlineId: string | undefined, copy: OutlineFields): Promise<unknown> {
  const fields = { name: copy.name, content: copy.content ?? '' };
  return outlineId ? OutlineRepository.updateOutline({ id: outlineId, ...fields }) : OutlineRepository.saveOutline({ parentId: bookId, ...fields });
}

export function OutlineDetailScreen() {
  const { bookId = '', outlineId } = useRouteParams<{ bookId: string; outlineId: string }>();
  const navigation = Navigation.useNavigation();
  const colors = UiKit.useThemeColors();
  const { bottom } = useSafeAreaInsets();
  const { copy, setName, setContent, disabled } = useOutlineEdit(outlineId);
  const [saving, setSaving] = useState(false);

  const save = () => {
    if (!copy || saving) return;
    setSaving(true);
    storeOutline(bookId, outlineId, copy).then(
      () => Router.goBack(),
      () => {
        setSaving(false);
        Toast.error(FailureTexts.save);
      },
    );
  };

  useLayoutEffect(() => {
    navigation.setOptions({
      title: outlineId ? '编辑大纲' : '新建大纲',
      headerRight: () => <UiKit.HeaderTextButton text="保存" disabled={disabled || saving} onPress={save} />,
      headerRightContainerStyle: { paddingRight: 0 },
    });
    // `save` reads the copy and the saving flag, so the button is set again when either changes.
  }, [navigation, outlineId, disabled, saving, copy]);

  const virtualKeyboard = DeviceInfo.isVirtualKeyboard();
  const content = copy?.content ?? '';
  return (
    <ScrollView
      testID="screen-OutlineDetail"
      style={styles.fill}
      contentContainerStyle={[styles.body, { paddingBottom: 20 + bottom }]}
      keyboardShouldPersistTaps="handled"
    >
      <UiKit.InfoTitle title="大纲名称" style={[styles.firstTitle, { color: colors.text.primary }]} />
      <UiKit.TextInput placeholder="请输入大纲名称" value={copy?.name ?? ''} onChangeText={setName} />
      <UiKit.InfoTitle title="大纲内容" style={{ color: colors.text.primary }} />
      <UiKit.TempContentInput
        // The read-only field shows its placeholder only for a missing value.
        value={virtualKeyboard && content === '' ? undefined : content}
        placeholder={contentPlaceholder}
        disabled={virtualKeyboard}
        onChangeText={setContent}
        onPress={() => InputDialogs.showInputContent({ placeholder: contentPlaceholder, defaultValue: content, onSuccess: setContent })}
        containerStyle={styles.fill}
      />
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  body: { flexGrow: 1, padding: 20 },
  firstTitle: { marginTop: 0 },
});
