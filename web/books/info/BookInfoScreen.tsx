// A book's information: its cover, name and brief, edited on a copy and written by "保存". A newly
// picked cover shows at once and is uploaded only when the writer saves.
import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { Pressable, ScrollView, StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { useUploadFile } from '../../account/api/appHooks';
import { Assets, UiKit } from '../../design';
import { DeviceInfo } from '../../shell/deviceInfo';
import { PermissionPrompts } from '../../shell/dialogs/PermissionPrompts';
import { ImagePicker } from '../../shell/imagePicker/imagePicker';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { InputDialogs } from '../actions/inputDialogs';
import { saveBookInfo } from './saveBookInfo';
import { useBookInfoEdit } from './useBookInfoEdit';

const briefPlaceholder = '请输入书籍简介~';

/** The picked image's upload form and preview address; the preview is released when replaced or left. */
function usePickedImage() {
  const [picked, setPicked] = useState<{ form: FormData; path: string }>();
  useEffect(() => {
    const path = picked?.path;
    return () => {
      if (path) URL.revokeObjectURL(path);
    };
  }, [picked]);
  return [picked, setPicked] as const;
}

/** Asks for the photo permission, then for a 3:4 crop of a picture; nothing when either is refused. */
async function pickCover(): Promise<{ form: FormData; path: string } | undefined> {
  try {
    await PermissionPrompts.requestPhotoPermission();
    const { formData, path } = await ImagePicker.openPicker({ crop: true, aspectRatio: 3 / 4 });
    return { form: formData, path };
  } catch {
    return undefined;
  }
}

function CoverPicker({ uri, onPress }: { uri: string; onPress: () => void }) {
  const colors = UiKit.useThemeColors();
  return (
    <Pressable testID="book-info-cover" style={styles.coverBox} onPress={onPress}>
      <UiKit.FastImage
        source={{ uri: uri || undefined }}
        placeholder={Assets.bookCover}
        style={[styles.cover, { borderColor: colors.border.primary }]}
        onPress={onPress}
      />
      <View style={[styles.badge, { backgroundColor: colors.semantic.brandSecondary }]}>
        <UiKit.Icon icon="edit_fill" size={25} color={colors.text.inverse} />
      </View>
    </Pressable>
  );
}

export function BookInfoScreen() {
  const { bookId } = Router.useEditorRoute<{ bookId?: string }>();
  const navigation = Navigation.useNavigation();
  const colors = UiKit.useThemeColors();
  const bottom = useSafeAreaInsets().bottom;
  const { copy, change, disabled, shouldUploadImage } = useBookInfoEdit(bookId);
  const [picked, setPicked] = usePickedImage();
  const [saving, setSaving] = useState(false);
  const upload = useUploadFile();
  const touchKeyboard = DeviceInfo.isVirtualKeyboard();

  const save = async () => {
    if (!bookId || !copy) return;
    setSaving(true);
    const saved = await saveBookInfo({ bookId, copy, shouldUploadImage, form: picked?.form, upload: upload.mutateAsync });
    setSaving(false);
    if (saved) Router.goBack();
  };

  // The header button runs the save of the latest render.
  const saveRef = useRef(save);
  saveRef.current = save;
  useLayoutEffect(() => {
    navigation.setOptions({
      headerRightContainerStyle: { paddingRight: 0 },
      headerRight: () => (
        <UiKit.HeaderTextButton text="保存" loading={saving} disabled={disabled || saving} onPress={() => void saveRef.current()} />
      ),
    });
  }, [navigation, disabled, saving]);

  const chooseCover = async () => {
    const image = await pickCover();
    if (!image) return;
    setPicked(image);
    change({ cover: image.path });
  };

  const editBriefInDialog = () =>
    InputDialogs.showInputContent({ placeholder: briefPlaceholder, defaultValue: copy?.brief ?? '', onSuccess: (brief) => change({ brief }) });

  return (
    <ScrollView
      testID="screen-BookInfo"
      style={{ backgroundColor: colors.background.primary }}
      contentContainerStyle={[styles.body, { paddingBottom: 20 + bottom }]}
    >
      <CoverPicker uri={copy?.cover ?? ''} onPress={() => void chooseCover()} />
      <UiKit.InfoTitle title="书籍名称" />
      <UiKit.TextInput placeholder="请输入书籍名称" value={copy?.name ?? ''} onChangeText={(name) => change({ name })} />
      <UiKit.InfoTitle title="书籍简介" />
      <UiKit.TempContentInput
        disabled={touchKeyboard}
        value={copy?.brief ?? ''}
        placeholder={briefPlaceholder}
        onChangeText={(brief) => change({ brief })}
        onPress={touchKeyboard ? editBriefInDialog : undefined}
        containerStyle={styles.fill}
      />
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  body: { flexGrow: 1, padding: 20 },
  coverBox: { alignSelf: 'center', marginBottom: 15 },
  cover: { width: 120, height: 160, borderRadius: 10, borderWidth: StyleSheet.hairlineWidth, overflow: 'hidden' },
  badge: { position: 'absolute', right: 5, bottom: 5, borderRadius: 30, padding: 4 },
  fill: { flex: 1 },
});
