// Short result messages at the top centre of the window. The newest call always wins: a visible
// toast slides out and the new one slides in.
import { StyleSheet, Text, View } from 'react-native';
import { Notifier, NotifierWrapper } from 'react-native-notifier';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import type { ReactNode } from 'react';
import { Icon } from '../kit/icon';
import { textStyles } from '../textStyles';

export type ToastType = 'success' | 'error' | 'warning' | 'info' | 'normal';

export interface ToastOptions {
  /** Milliseconds on screen; 0 keeps the toast until it is dismissed or replaced. Default 3000. */
  duration?: number;
  onShown?: () => void;
  onPress?: () => void;
  /** Default true. */
  hideOnPress?: boolean;
  onHidden?: () => void;
  /** Accepted for callers; the card looks the same. */
  minimize?: boolean;
}

/** Fixed accent colours, the same in both palettes. */
export const toastColors: Record<ToastType, string> = {
  success: '#01E17B',
  error: '#F04349',
  warning: '#FDCD0F',
  info: '#0084FF',
  normal: '#FFFFFF',
};

const toastIcons: Record<ToastType, string> = {
  success: 'toast-success',
  error: 'toast-error',
  warning: 'toast-error',
  info: 'toast-info',
  normal: 'toast-info',
};

function ToastCard({ title, type }: { title?: string; type: ToastType }) {
  const color = toastColors[type];
  return (
    <View style={styles.capsule} testID="toast">
      <View style={styles.card}>
        <View style={styles.iconClip}>
          <Icon icon={toastIcons[type]} size={28} color={color} />
        </View>
        <Text numberOfLines={1} style={[textStyles['font13-medium'], styles.title]}>
          {title}
        </Text>
        <Icon icon="toast-close" size={18} color={color} />
      </View>
    </View>
  );
}

/** How many toasts have been asked for; a lasting notice is withdrawn only while it is the newest. */
let asked = 0;

function show(type: ToastType, title: string, { duration = 3000, minimize: _minimize, ...options }: ToastOptions = {}) {
  asked += 1;
  Notifier.showNotification({
    title,
    // With no time the library keeps the toast up: 0 means "until dismissed or replaced".
    duration,
    Component: ToastCard,
    componentProps: { type },
    queueMode: 'reset',
    ...options,
  });
}

export const Toast = {
  success: (title: string, options?: ToastOptions) => show('success', title, options),
  error: (title: string, options?: ToastOptions) => show('error', title, options),
  warning: (title: string, options?: ToastOptions) => show('warning', title, options),
  info: (title: string, options?: ToastOptions) => show('info', title, options),
  normal: (title: string, options?: ToastOptions) => show('normal', title, options),
  dismiss: () => Notifier.hideNotification(),
};

/**
 * Shows a toast that stays until the returned function withdraws it or another toast replaces it
 * (then `onHidden` is called). Withdrawing leaves a newer toast alone: a result told after the
 * notice (a login, a saved file) must stay on screen.
 */
export function showLastingToast(type: ToastType, title: string, onHidden?: () => void): () => void {
  show(type, title, { duration: 0, onHidden });
  const notice = asked;
  return () => {
    // The notice may still be waiting for the previous toast to slide out: drop it from the queue too.
    if (asked === notice) Notifier.clearQueue(true);
  };
}

/** The toast layer, fixed above the page content. */
export function ToastHost({ children }: { children: ReactNode }) {
  const insets = useSafeAreaInsets();
  return (
    <NotifierWrapper containerStyle={[styles.layer, { top: insets.top === 0 ? 12 : insets.top + 8 }]}>
      {children}
    </NotifierWrapper>
  );
}

const styles = StyleSheet.create({
  // The layer spans the window's width; presses beside the card reach what lies under it (the
  // window buttons, the save button). Only a created style turns "box-none" into a rule.
  layer: { alignItems: 'center', pointerEvents: 'box-none' },
  capsule: { alignSelf: 'center', backgroundColor: '#2D3438', borderRadius: 20, overflow: 'hidden' },
  card: { flexDirection: 'row', alignItems: 'center', height: 40, paddingLeft: 12, paddingRight: 15 },
  iconClip: { borderRadius: 30, overflow: 'hidden' },
  title: { color: '#FFFFFF', lineHeight: 27, minWidth: 50, maxWidth: 235, marginLeft: 8, marginRight: 5 },
});
