// The feedback sheet: one text, sent with the device's facts as a bug report.
import { useState } from 'react';
import { StyleSheet, View } from 'react-native';
import { useFeedbackSave } from '../account/api/appHooks';
import { FeedbackType } from '../account/api/apiTypes';
import { Toast, UiKit } from '../design';
import { DeviceInfo } from '../shell/deviceInfo';
import { BottomSheetFrame } from '../shell/dialogs/BottomSheetFrame';
import { SheetHeader } from '../shell/dialogs/SheetHeader';
import { KeyboardHelper } from '../shell/keyboardHelper';
import { Router } from '../shell/router';

export const FEEDBACK_MAX_LENGTH = 300;

export function FeedbackScreen() {
  const colors = UiKit.useThemeColors();
  const [text, setText] = useState('');
  const { mutate: saveFeedback, isPending } = useFeedbackSave();
  const empty = text.trim() === '';

  const submit = async () => {
    if (empty || isPending) return;
    await KeyboardHelper.dismiss();
    saveFeedback(
      { ...DeviceInfo.getDeviceInfo(), type: FeedbackType.BUG, content: text },
      {
        onSuccess: () => {
          Toast.success('感谢您的反馈！');
          Router.goBack();
        },
        // The text stays for another try.
        onError: (failure) => Toast.error(failure.statusText),
      },
    );
  };

  return (
    <BottomSheetFrame maxHeight={450}>
      <View style={[styles.card, { backgroundColor: colors.background.primary }]} testID="screen-Feedback">
        <SheetHeader title="意见反馈" close />
        <UiKit.MultilineTextInput
          value={text}
          onChangeText={setText}
          placeholder="请输入您需要反馈的问题或者建议~"
          maxLength={FEEDBACK_MAX_LENGTH}
          autoFocus={DeviceInfo.isNativePlatform()}
          onSubmitEditing={() => void submit()}
          containerStyle={styles.box}
          style={[styles.area, { backgroundColor: colors.background.secondary }]}
        />
        <View style={styles.bottom}>
          <UiKit.Button
            text={isPending ? '正在提交' : '提交反馈'}
            loading={isPending}
            disabled={empty || isPending}
            onPress={() => void submit()}
          />
        </View>
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { flex: 1, borderRadius: 20, paddingBottom: 16 },
  box: { flex: 1, paddingTop: 0, backgroundColor: 'transparent' },
  area: { padding: 12, borderRadius: 10, minHeight: 0 },
  bottom: { paddingHorizontal: 16 },
});
