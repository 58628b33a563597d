// The content field: a live-markdown editor whose stored value stays plain text. The library
// draws markdown marks in place inside a contenteditable element and reports the text itself
// through onChangeText; what the user typed is what is saved, never the HTML it renders.
import { lazy, Suspense, type ComponentType, type MouseEvent } from 'react';
import { Pressable, StyleSheet, View, type StyleProp, type TextInputProps, type TextStyle, type ViewStyle } from 'react-native';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';

/**
 * The library's package types describe its native component; on the page its web build is
 * bundled (`.web.js` first), which takes `disabled` and `onClick` instead of `editable`.
 */
type LiveMarkdownWebProps = Omit<TextInputProps, 'editable'> & {
  disabled?: boolean;
  onClick?: (event: MouseEvent<HTMLDivElement>) => void;
};

// Loaded on first use rather than imported: the library's web build reaches react-native-web's
// style compiler through require(), which the page bundler resolves but the unit tests' module
// loader cannot, and every screen imports the kit. The library is a chunk of its own, fetched from
// the asset table when the first field appears, so the start-up page does not carry it.
const LiveMarkdown = lazy(async () => {
  const library = await import('@expensify/react-native-live-markdown');
  const Input = library.MarkdownTextInput as unknown as ComponentType<LiveMarkdownWebProps & { parser: typeof library.parseExpensiMark }>;
  // The library's own parser, so the marks drawn are the ones it documents.
  const parser = library.parseExpensiMark;
  return { default: (props: LiveMarkdownWebProps) => <Input {...props} parser={parser} /> };
});

export interface MarkdownTextInputProps {
  value?: string;
  placeholder?: string;
  onChangeText?: (text: string) => void;
  editable?: boolean;
  onPress?: () => void;
  style?: StyleProp<TextStyle>;
  containerStyle?: StyleProp<ViewStyle>;
}

/** The multi-line content field; the page scrolls, not the field. */
export function MarkdownTextInput({ value, placeholder, onChangeText, editable = true, onPress, style, containerStyle }: MarkdownTextInputProps) {
  const colors = useThemeColors();
  return (
    <Pressable
      // While the field is editable a press is the user placing the caret, not a request. The box
      // is not marked disabled then: that would announce the text box inside it as disabled too.
      onPress={editable ? undefined : onPress}
      focusable={!editable}
      style={[styles.box, { backgroundColor: colors.background.secondary }, containerStyle]}
    >
      <Suspense fallback={<View style={styles.pending} />}>
        <LiveMarkdown
          multiline
          value={value}
          placeholder={placeholder}
          onChangeText={onChangeText}
          disabled={!editable}
          placeholderTextColor={colors.text.gray}
          style={[
            textStyles['font15-medium'],
            styles.input,
            // The page's style sheet paints the selection from this variable; the editor is a
            // contenteditable element, which has no selection-colour property of its own.
            { color: colors.text.primary, caretColor: colors.semantic.brand, '--selectionColor': colors.semantic.brand } as TextStyle,
            style,
          ]}
        />
      </Suspense>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  box: { padding: 16, borderRadius: 10, overflow: 'hidden' },
  pending: { minHeight: 300 },
  // The library scrolls inside by default; here the field grows and the page scrolls. A read-only
  // field keeps full strength: it is read in place, not greyed out.
  input: { minHeight: 300, borderWidth: 0, overflow: 'visible', outlineStyle: 'none', opacity: 1 },
});
