// Minimize, maximize and close, drawn in the editor's header on the desktop: the editor hides the
// host's title-bar strip to make room for its toolbar, and the window must stay closable. They show
// exactly while the strip is held hidden: while another screen or sheet is in front the strip is
// back, so these turn invisible rather than doubling it, keeping their room so the toolbar does not
// shift under the overlay.
import { Pressable, StyleSheet, View } from 'react-native';
import { noDragRegion, UiKit } from '../design';
import { WindowControls } from '../shell/windowControls';
import { keepFocus } from './keepFocus';

function WindowButton({ testID, onPress, hoverColor, children }: { testID: string; onPress: () => void; hoverColor: string; children: React.ReactNode }) {
  return (
    <Pressable
      accessibilityRole="button"
      testID={testID}
      onPress={onPress}
      dataSet={noDragRegion.dataSet}
      style={({ hovered }) => [styles.button, noDragRegion.style, hovered && { backgroundColor: hoverColor }]}
    >
      {children}
    </Pressable>
  );
}

export function WindowButtons() {
  const colors = UiKit.useThemeColors();
  const shown = WindowControls.useStandardWindowButtonHeld();
  if (!UiKit.useDesktopStyle() || !WindowControls.hasWindowButtons()) return null;
  const line = { borderColor: colors.text.primary };
  return (
    <View
      style={[styles.row, !shown && styles.invisible]}
      testID="editor-window-buttons"
      aria-hidden={!shown}
      pointerEvents={shown ? 'auto' : 'none'}
    >
      {/* Keys typed just before a close must still reach the editor. */}
      <div style={{ display: 'contents' }} onMouseDown={keepFocus}>
        <WindowButton testID="window-minimize" onPress={WindowControls.minimize} hoverColor={colors.background.secondary}>
          <View style={[styles.minimize, line]} />
        </WindowButton>
        <WindowButton testID="window-maximize" onPress={WindowControls.toggleMaximize} hoverColor={colors.background.secondary}>
          <View style={[styles.maximize, line]} />
        </WindowButton>
        <WindowButton testID="window-close" onPress={WindowControls.close} hoverColor={colors.semantic.errorSubtle}>
          <UiKit.Icon icon="x" size={16} color={colors.text.primary} />
        </WindowButton>
      </div>
    </View>
  );
}

const styles = StyleSheet.create({
  row: { flexDirection: 'row', alignItems: 'center', marginLeft: 6 },
  invisible: { opacity: 0 },
  button: { width: 36, height: 32, borderRadius: 6, alignItems: 'center', justifyContent: 'center', cursor: 'pointer' },
  minimize: { width: 10, borderTopWidth: 1 },
  maximize: { width: 10, height: 10, borderWidth: 1 },
});
