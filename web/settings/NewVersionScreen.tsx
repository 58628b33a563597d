// The new-version dialog: the release notes, and updating in place with visible progress. A failed
// or impossible update gives the writer the buttons back; nothing is installed then.
import { useEffect, useState } from 'react';
import { Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';
import Animated, { useAnimatedStyle, useSharedValue, withTiming } from 'react-native-reanimated';
import type { CheckUpdateResult } from '../account/api/apiTypes';
import { Toast, UiKit } from '../design';
import { AppActions } from '../account/appActions';
import { Navigation } from '../shell/navigation';
import { Router } from '../shell/router';
import { Updater } from '../shell/updater';
import { isLabelOnFill, progressFill, progressLabel, updateOutcomeText, type UpdateProgressState } from './updateProgress';

type NewVersionParams = Pick<CheckUpdateResult, 'message' | 'downloadUrl' | 'forceUpdate'>;

/** The update's progress, or undefined while it has not started (or has given up). */
function useUpdateInPlace(downloadUrl: string) {
  const [progress, setProgress] = useState<UpdateProgressState>();
  const start = () => {
    if (progress) return;
    setProgress({ percent: 0, received: 0 });
    void Updater.start(downloadUrl, (percent, received) => setProgress({ percent, received })).then((outcome) => {
      Toast.error(updateOutcomeText(outcome));
      setProgress(undefined);
    });
  };
  return { progress, start };
}

export function NewVersionScreen() {
  const { message = '', downloadUrl = '', forceUpdate = false } = (Navigation.useRoute().params ?? {}) as NewVersionParams;
  const colors = UiKit.useThemeColors();
  const desktop = UiKit.useDesktopStyle();
  const { progress, start } = useUpdateInPlace(downloadUrl);

  const leftWidth = useSharedValue(0.5);
  const progressWidth = useSharedValue(0);
  const started = progress !== undefined;
  useEffect(() => {
    leftWidth.value = withTiming(started ? 0 : 0.5, { duration: 500 });
  }, [started, leftWidth]);
  const fill = progress ? progressFill(progress) : 0;
  useEffect(() => {
    progressWidth.value = withTiming(fill, { duration: 300 });
  }, [fill, progressWidth]);
  const leftStyle = useAnimatedStyle(() => ({ width: `${leftWidth.value * 100}%` }), [leftWidth]);
  const fillStyle = useAnimatedStyle(() => ({ width: `${progressWidth.value}%` }), [progressWidth]);

  const update = () => {
    if (downloadUrl.startsWith('http')) start();
    else
      Router.goBackSafely(() => {
        if (downloadUrl) void AppActions.openURL(downloadUrl);
        else void AppActions.openReviewInStore();
      });
  };

  const buttonText = [UiKit.textStyles['font16-medium'], styles.buttonText];
  return (
    <View style={styles.layer}>
      <View
        testID="dialog-NewVersion"
        style={[styles.card, desktop ? styles.desktopCard : styles.compactCard, { backgroundColor: colors.background.primary }]}
      >
        <Text style={[UiKit.textStyles['font17-semibold'], styles.title, { color: colors.text.primary }]}>发现新版本</Text>
        <View style={styles.content}>
          <Text style={[UiKit.textStyles['font15-semibold'], styles.heading, { color: colors.text.primary }]}>更新说明:</Text>
          <ScrollView contentContainerStyle={styles.notes}>
            <Text style={[UiKit.textStyles['font13-medium'], styles.message, { color: colors.text.primary }]}>{message}</Text>
          </ScrollView>
        </View>
        <View style={styles.actions}>
          {!forceUpdate && (
            <Animated.View style={leftStyle}>
              <View style={[styles.button, { backgroundColor: colors.background.disabled }]}>
                <Pressable accessibilityRole="button" style={styles.press} onPress={() => Router.goBack()}>
                  <Text numberOfLines={1} style={[buttonText, { color: colors.text.disabled }]}>
                    暂不更新
                  </Text>
                </Pressable>
              </View>
            </Animated.View>
          )}
          <View style={styles.rest}>
            <View style={[styles.button, { backgroundColor: progress ? colors.background.disabled : colors.semantic.brand }]}>
              <Animated.View style={[styles.fill, { backgroundColor: colors.semantic.brand }, fillStyle]} />
              <Pressable accessibilityRole="button" style={styles.press} onPress={update}>
                <Text
                  numberOfLines={1}
                  style={[buttonText, { color: isLabelOnFill(progress) ? colors.text.inverse : colors.text.disabled }]}
                >
                  {progress ? progressLabel(progress) : '立即更新'}
                </Text>
              </Pressable>
            </View>
          </View>
        </View>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  layer: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  card: { borderRadius: 20, paddingVertical: 20, justifyContent: 'space-between' },
  compactCard: { width: '91.5%', maxWidth: 325 },
  desktopCard: { width: '37.5%', minWidth: 300, maxWidth: 325 },
  title: { textAlign: 'center' },
  content: { minHeight: 100, maxHeight: 250, marginVertical: 15 },
  heading: { marginBottom: 3, marginLeft: 20 },
  notes: { paddingTop: 6, paddingHorizontal: 20 },
  message: { lineHeight: 22 },
  actions: { height: 48, marginHorizontal: 10, flexDirection: 'row', justifyContent: 'space-around' },
  rest: { flex: 1 },
  button: { flex: 1, borderRadius: 10, marginHorizontal: 8, overflow: 'hidden' },
  fill: { position: 'absolute', left: 0, top: 0, bottom: 0 },
  press: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  buttonText: { minWidth: 120, textAlign: 'center' },
});
