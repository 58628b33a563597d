// The preview's menu: a header with the chapter name that leaves the preview, a middle area that
// hides the menu again, and a footer with the table of contents and the preview settings. It fades
// in and out over 150 ms and leaves the layout once faded out.
import { useEffect, useState } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import Animated, { useAnimatedStyle, useSharedValue, withTiming } from 'react-native-reanimated';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { headerTitleTextStyle, UiKit } from '../../design';
import { Router } from '../../shell/router';

export interface PreviewMenuProps {
  shown: boolean;
  title: string;
  onHide: () => void;
  onCatalog: () => void;
  onSettings: () => void;
}

const headerHeight = 56;
const fadeMs = 150;

function FooterButton({ icon, label, onPress }: { icon: string; label: string; onPress: () => void }) {
  const colors = UiKit.useThemeColors();
  return (
    <Pressable accessibilityRole="button" style={styles.footerButton} onPress={onPress}>
      <UiKit.Icon icon={icon} size={21} color={colors.text.primary} />
      <Text style={[UiKit.textStyles['font11-semibold'], styles.footerLabel, { color: colors.text.primary }]}>{label}</Text>
    </Pressable>
  );
}

/** The menu's opacity, and whether it still takes part in the layout. */
function useFade(shown: boolean) {
  const opacity = useSharedValue(shown ? 1 : 0);
  const [present, setPresent] = useState(shown);
  useEffect(() => {
    opacity.value = withTiming(shown ? 1 : 0, { duration: fadeMs });
    if (shown) {
      setPresent(true);
      return;
    }
    const timer = setTimeout(() => setPresent(false), fadeMs);
    return () => clearTimeout(timer);
  }, [shown, opacity]);
  // Without a worklet compiler pass, the dependency list is what the page watches.
  const style = useAnimatedStyle(() => ({ opacity: opacity.value }), [opacity]);
  return { style, present };
}

export function PreviewMenu({ shown, title, onHide, onCatalog, onSettings }: PreviewMenuProps) {
  const colors = UiKit.useThemeColors();
  const desktop = UiKit.useDesktopStyle();
  const insets = useSafeAreaInsets();
  const { style: fade, present } = useFade(shown);
  if (!present) return null;

  const top = desktop ? 0 : insets.top;
  const bottom = desktop ? 0 : insets.bottom;
  return (
    <Animated.View testID="preview-menu" style={[StyleSheet.absoluteFill, fade]} pointerEvents={shown ? 'auto' : 'none'}>
      <View style={[styles.header, { height: headerHeight + top, paddingTop: top, backgroundColor: colors.background.primary }]}>
        <UiKit.IconButton icon={desktop ? 'x' : 'arrow-left'} hoverEnabled testID="preview-back" onPress={() => Router.goBack()} />
        <Text numberOfLines={1} style={[headerTitleTextStyle, styles.title, { color: colors.text.primary }]}>
          {title}
        </Text>
      </View>
      <Pressable testID="preview-menu-middle" style={styles.middle} onPress={onHide} />
      <View
        style={[
          styles.footer,
          { height: headerHeight + bottom, paddingBottom: bottom, backgroundColor: colors.background.primary, boxShadow: colors.shadow.primary },
        ]}
      >
        <FooterButton icon="catalog" label="目录" onPress={onCatalog} />
        <FooterButton icon="settings-2" label="设置" onPress={onSettings} />
      </View>
    </Animated.View>
  );
}

const styles = StyleSheet.create({
  header: { flexDirection: 'row', alignItems: 'center', paddingHorizontal: 10 },
  title: { flex: 1, textAlign: 'center', marginRight: 36 },
  middle: { flex: 1 },
  footer: { flexDirection: 'row', justifyContent: 'space-evenly', alignItems: 'center', paddingHorizontal: 16 },
  footerButton: { paddingHorizontal: 16, paddingVertical: 5, alignItems: 'center' },
  footerLabel: { marginTop: 3, textAlign: 'center' },
});
