// The public profile: picture, nickname, gender, age group and introduction. Edits change a working
// copy; "保存" uploads a newly chosen picture first, then sends the fields the writer changed since
// the screen opened, so a change the record got elsewhere meanwhile is left as it is.
import { useLayoutEffect, useRef, useState } from 'react';
import { ScrollView, StyleSheet } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { Assets, Toast, UiKit } from '../../design';
import { ImagePicker } from '../../shell/imagePicker/imagePicker';
import { Navigation } from '../../shell/navigation';
import { PermissionService } from '../../shell/permissions';
import { Router } from '../../shell/router';
import { useUploadFile } from '../api/appHooks';
import { useUpdateUserInfo } from '../api/userHooks';
import { Gender, AgeGroup, useCurrentUserInfo, type UserInfo } from '../loginState';
import { ageOptions, genderOptions, isUnchangedOrInvalid, pictureChanged, profileBody } from './profileOptions';

export function ModifyUserInfoScreen() {
  const colors = UiKit.useThemeColors();
  const { bottom } = useSafeAreaInsets();
  const navigation = Navigation.useNavigation();
  const current = useCurrentUserInfo();
  // The record as the screen opened: what the writer's edits are measured against.
  const [opened] = useState<UserInfo>(() => ({ ...current }));
  const [draft, setDraft] = useState<UserInfo>(opened);
  const pictureForm = useRef<FormData>(undefined);
  const upload = useUploadFile();
  const update = useUpdateUserInfo();
  const busy = upload.isPending || update.isPending;
  const saveDisabled = isUnchangedOrInvalid(draft, opened) || busy;

  const edit = (fields: Partial<UserInfo>) => setDraft((copy) => ({ ...copy, ...fields }));

  const pickPicture = async () => {
    await PermissionService.requestPhotoPermission();
    const picked = await ImagePicker.openPicker({ crop: true, cropCircleMask: true }).catch(() => undefined);
    if (!picked) return;
    pictureForm.current = picked.formData;
    edit({ avatar: picked.path });
  };

  const uploadPicture = async (): Promise<string | undefined | false> => {
    if (!pictureChanged(draft, opened)) return undefined;
    const form = pictureForm.current;
    if (!form) {
      Toast.error('图片资源异常');
      return false;
    }
    form.set('folder', 'avatar');
    try {
      return (await upload.mutateAsync(form)) ?? '';
    } catch (failure) {
      Toast.error((failure as { statusText: string }).statusText);
      return false;
    }
  };

  const save = async () => {
    const avatar = await uploadPicture();
    if (avatar === false) return;
    update.mutate(profileBody(draft, opened, avatar), {
      onSuccess: () => {
        Toast.success('保存成功');
        Router.goBack();
      },
      onError: (failure) => Toast.error(failure.statusText),
    });
  };

  useLayoutEffect(() => {
    navigation.setOptions({
      headerRight: () => (
        <UiKit.HeaderTextButton text="保存" loading={busy} disabled={saveDisabled} containerStyle={styles.save} onPress={() => void save()} />
      ),
    });
  });

  return (
    <ScrollView
      testID="screen-ModifyUserInfo"
      style={{ backgroundColor: colors.background.primary }}
      contentContainerStyle={[styles.content, { paddingBottom: 20 + bottom }]}
    >
      <UiKit.FastImage
        source={{ uri: draft.avatar ?? '' }}
        placeholder={Assets.logo}
        style={[styles.avatar, { borderColor: colors.border.primary }]}
        onPress={() => void pickPicture()}
      />
      <UiKit.InfoTitle title="昵称" />
      <UiKit.TextInput value={draft.nickName ?? ''} onChangeText={(nickName) => edit({ nickName })} placeholder="请输入昵称" />
      <UiKit.InfoTitle title="性别" />
      <UiKit.Dropdown
        data={genderOptions}
        value={draft.gender ?? Gender.SECRET}
        placeholder="请选择性别"
        onChange={(gender) => edit({ gender })}
      />
      <UiKit.InfoTitle title="年龄" />
      <UiKit.Dropdown data={ageOptions} value={draft.age ?? AgeGroup.SECRET} placeholder="请选择年龄" onChange={(age) => edit({ age })} />
      <UiKit.InfoTitle title="个人简介" />
      <UiKit.TempContentInput value={draft.intro ?? ''} placeholder="请输入您的个人简介~" onChangeText={(intro) => edit({ intro })} />
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  content: { padding: 20 },
  avatar: { width: 110, height: 110, borderRadius: 55, borderWidth: StyleSheet.hairlineWidth, alignSelf: 'center', marginBottom: 15, overflow: 'hidden' },
  save: { paddingRight: 0 },
});
