// The small translucent panel at the editor's top right: the chapter's word count and the live
// typing figures of the day. It owns the typing tracker, which counts and writes even while the
// panel draws nothing.
import { useImperativeHandle, useState, type Ref } from 'react';
import { StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { StatisticsHooks } from '../data';
import { UiKit } from '../design';
import { KeyValueStore } from '../foundation/keyValueStore';
import { StorageKeys } from '../shell/storageKeys';
import { WindowControls } from '../shell/windowControls';
import { editorHeaderHeight } from './editorHeaders';
import { EditorSettings } from './editorSettings';
import { useTypingStatsTracker } from './typingStatsTracker';

/** What the Editor screen feeds the panel. */
export interface TypingStatsPanelHandle {
  handleInput(): void;
  onFocus(): void;
  onBlur(): void;
  /** Adds typed characters to the day's count. */
  setInputCount(typed: number): void;
  /** The chapter's word count shown by the floating count. */
  setTextCount(count: number): void;
}

export function TypingStatsPanel({ ref }: { ref?: Ref<TypingStatsPanelHandle> }) {
  const { inputCount, inputTime, thinkingTime, handleInput, onFocus, onBlur, setInputCount } = useTypingStatsTracker();
  const [textCount, setTextCount] = useState(0);
  useImperativeHandle(ref, () => ({ handleInput, onFocus, onBlur, setInputCount, setTextCount }), [handleInput, onFocus, onBlur, setInputCount]);

  const [floatingWordCountVisible] = EditorSettings.useFloatingWordCountVisible();
  const [liveTypingInfoVisible] = EditorSettings.useLiveTypingInfoVisible();
  const [focusMode] = KeyValueStore.useBooleanWithDefault(StorageKeys.editorFocusMode, false);
  const desktop = UiKit.useDesktopStyle();
  const insets = useSafeAreaInsets();
  const colors = UiKit.useThemeColors();

  // In focus mode the header turns transparent and the panel moves up into it; on the desktop the
  // header still holds the window buttons, so the panel stays below them.
  const windowButtons = desktop && WindowControls.hasWindowButtons() ? editorHeaderHeight : 0;
  const top = focusMode ? 12 + insets.top + windowButtons : desktop ? 20 : 5;
  const box = { backgroundColor: colors.semantic.brandSecondary };
  const label = [UiKit.textStyles['font11-medium'], { color: colors.text.inverse }];
  return (
    <View style={[styles.panel, { top }]} testID="typing-stats-panel">
      {floatingWordCountVisible && (
        <View style={[styles.wordCount, box]}>
          <Text style={[label, styles.centred]}>{textCount}字</Text>
        </View>
      )}
      {liveTypingInfoVisible && (
        <View style={[styles.liveInfo, box]}>
          <Text style={label}>码字：{inputCount}字</Text>
          <Text style={label}>用时：{StatisticsHooks.handleCodeTimeShow(inputTime)}</Text>
          <Text style={label}>速度：{StatisticsHooks.calculateTypingSpeed(inputCount, inputTime)}字/小时</Text>
          <Text style={label}>思考：{StatisticsHooks.handleCodeTimeShow(thinkingTime)}</Text>
        </View>
      )}
    </View>
  );
}

const styles = StyleSheet.create({
  panel: { position: 'absolute', right: 20, opacity: 0.7, alignItems: 'flex-end' },
  wordCount: { paddingHorizontal: 12, paddingVertical: 5, borderRadius: 5, marginBottom: 6 },
  centred: { textAlign: 'center' },
  liveInfo: { paddingLeft: 12, paddingRight: 8, paddingVertical: 6, borderRadius: 5 },
});
