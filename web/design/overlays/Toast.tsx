// Short result messages at the top centre of the window. The newest call always wins: a visible
// toast slides out and the new one slides in.
import { useEffect, type ReactNode } from 'react';
import { StyleSheet, Text, View } from 'react-native';
import { Notifier, NotifierWrapper } from 'react-native-notifier';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { Icon } from '../kit/icon';
import { textStyles } from '../textStyles';

export type ToastType = 'success' | 'error' | 'warning' | 'info' | 'normal';

export interface ToastOptions {
  /** Milliseconds on screen; 0 keeps the toast until it is dismissed or replaced. Default 3000. */
  duration?: number;
  /**
   * Called once the toast has slid in. A toast that a newer one replaced before it came up calls it
   * too (and then `onHidden`): what waits for the toast must still go on.
   */
  onShown?: () => void;
  onPress?: () => void;
  /** Default true. */
  hideOnPress?: boolean;
  /** Called once the toast has left the screen, or was replaced before it came up. */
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

/**
 * A toast asked for. Its caller's callbacks run once at most, and only after the library has
 * finished the change it reports: the library calls them in the middle of its own state changes,
 * where a toast asked for from a callback would find it half done.
 */
interface Request {
  show: () => void;
  shown: () => void;
  hidden: () => void;
}

function onceLater(callback: (() => void) | undefined): () => void {
  let called = false;
  return () => {
    if (called) return;
    called = true;
    if (callback) queueMicrotask(callback);
  };
}

/**
 * The toast the layer shows (sliding in, up, or sliding out) and the newest one asked for meanwhile,
 * which comes up once the shown one has slid out. The library's own queue would drop a waiting toast
 * that a newer one replaces without a word to its caller, and with it the caller's `onShown`.
 */
let onScreen: Request | undefined;
let waiting: Request | undefined;
/** Whether a toast layer is mounted: before, the library drops what it is asked to show. */
let layerUp = false;

/** Tells the caller of a toast that will never come up (or went with its layer) that it is over. */
function settle(request: Request): void {
  request.shown();
  request.hidden();
}

function put(request: Request): void {
  onScreen = request;
  // A toast asked for before the layer is there comes up with the layer.
  if (layerUp) request.show();
}

function slidOut(request: Request): void {
  request.hidden();
  // The library is still inside its hide: the next toast starts once that is over.
  queueMicrotask(() => {
    if (onScreen !== request) return;
    onScreen = undefined;
    const next = waiting;
    waiting = undefined;
    if (next) put(next);
  });
}

function ask(request: Request): void {
  if (!onScreen) return put(request);
  if (waiting) settle(waiting);
  waiting = request;
  Notifier.hideNotification();
}

function show(type: ToastType, title: string, { duration = 3000, minimize: _minimize, onShown, onHidden, ...options }: ToastOptions = {}): Request {
  const request: Request = {
    show: () =>
      Notifier.showNotification({
        title,
        // With no time the library keeps the toast up: 0 means "until dismissed or replaced".
        duration,
        Component: ToastCard,
        componentProps: { type },
        queueMode: 'reset',
        ...options,
        onShown: () => request.shown(),
        onHidden: () => slidOut(request),
      }),
    shown: onceLater(onShown),
    hidden: onceLater(onHidden),
  };
  ask(request);
  return request;
}

export const Toast = {
  success: (title: string, options?: ToastOptions) => void show('success', title, options),
  error: (title: string, options?: ToastOptions) => void show('error', title, options),
  warning: (title: string, options?: ToastOptions) => void show('warning', title, options),
  info: (title: string, options?: ToastOptions) => void show('info', title, options),
  normal: (title: string, options?: ToastOptions) => void show('normal', title, options),
  dismiss: () => Notifier.hideNotification(),
};

/**
 * Shows a toast that stays until the returned function withdraws it or another toast replaces it
 * (then `onHidden` is called). Withdrawing leaves a newer toast alone: a result told after the
 * notice (a login, a saved file) must stay on screen.
 */
export function showLastingToast(type: ToastType, title: string, onHidden?: () => void): () => void {
  const notice = show(type, title, { duration: 0, onHidden });
  return () => {
    if (waiting === notice) {
      // Still waiting for the previous toast to slide out, which it already does.
      waiting = undefined;
      settle(notice);
    } else if (onScreen === notice && !waiting) {
      Notifier.hideNotification();
    }
  };
}

/** The toasts of a layer that goes away go with it; the next layer starts empty. */
function forgetToasts(): void {
  const gone = [onScreen, waiting];
  onScreen = waiting = undefined;
  for (const request of gone) if (request) settle(request);
}

/** The toast layer, fixed above the page content. */
export function ToastHost({ children }: { children: ReactNode }) {
  const insets = useSafeAreaInsets();
  useEffect(() => {
    layerUp = true;
    onScreen?.show();
    return () => {
      layerUp = false;
      forgetToasts();
    };
  }, []);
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
