// The confirmation dialog: a card centred over the dimmed window with a title, a message and two
// buttons. Presses outside the card do nothing.
import { StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../../design';
import { Navigation } from '../navigation';
import { Router } from '../router';
import { useDialogAction } from './dialogAction';
import type { AlertParams } from './dialogParams';

export function AlertScreen() {
  const route = Navigation.useRoute();
  const params = (route.params ?? {}) as AlertParams;
  const { title = '温馨提示', content, cancelTitle = '取消', submitTitle = '确定', danger = false } = params;
  const colors = UiKit.useThemeColors();
  const desktop = UiKit.useDesktopStyle();
  const { run } = useDialogAction();

  // The callback runs as the dialog starts closing; neither the transition nor its result is awaited.
  const press = (intercept: (() => Promise<boolean>) | undefined, callback: (() => void) | undefined) =>
    void run(async () => {
      if (intercept && (await intercept())) return false;
      Router.goBack();
      callback?.();
      return true;
    });

  return (
    <View style={styles.layer}>
      <View
        testID={`dialog-${route.name}`}
        style={[styles.card, desktop ? styles.desktopCard : styles.compactCard, { backgroundColor: colors.background.primary }]}
      >
        <View style={[styles.top, params.topContainerStyle]}>
          {title !== '' && (
            <Text style={[UiKit.textStyles['font17-medium'], styles.centred, { color: colors.text.primary }, params.titleStyle]}>{title}</Text>
          )}
          <View style={[styles.contentArea, params.contentContainerStyle]}>
            {typeof content === 'string' ? (
              <Text style={[UiKit.textStyles.font15, styles.centred, styles.message, { color: colors.text.primary }, params.contentStyle]}>
                {content}
              </Text>
            ) : (
              content
            )}
          </View>
        </View>
        <View style={styles.buttons}>
          <UiKit.Button
            text={cancelTitle}
            containerColor={params.cancelButtonColor ?? colors.background.secondary}
            textColor={params.cancelTextColor ?? colors.text.secondary}
            containerStyle={styles.button}
            labelStyle={styles.label}
            onPress={() => press(params.interceptCancel, params.cancel)}
          />
          <UiKit.Button
            text={submitTitle}
            danger={danger}
            containerColor={params.submitButtonColor}
            textColor={params.submitTextColor ?? colors.text.inverse}
            containerStyle={styles.button}
            labelStyle={styles.label}
            onPress={() => press(params.interceptSubmit, params.submit)}
          />
        </View>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  layer: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  card: { maxWidth: 325, borderRadius: 20, paddingVertical: 20 },
  desktopCard: { width: '37.5%', minWidth: 300 },
  compactCard: { width: '91.5%' },
  top: { paddingHorizontal: 20 },
  centred: { textAlign: 'center' },
  contentArea: { minHeight: 80, justifyContent: 'center' },
  message: { marginTop: 12, marginBottom: 20 },
  buttons: { flexDirection: 'row', justifyContent: 'space-around', paddingHorizontal: 14 },
  button: { flex: 1, height: 48, marginHorizontal: 6 },
  label: { marginHorizontal: 8 },
});
