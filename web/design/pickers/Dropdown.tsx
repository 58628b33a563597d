// A select field whose list of options opens under it. Presses within 300 ms of the list opening
// or closing are ignored, so the click that closes the list cannot reopen it.
import { useEffect, useRef, useState } from 'react';
import { Pressable, ScrollView, StyleSheet, Text, View, useWindowDimensions, type StyleProp, type TextStyle, type ViewStyle } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { Button } from '../kit/Button';
import { useClickLock } from '../kit/clickLock';
import { Icon } from '../kit/icon';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';
import { dropdownListFrame, type Frame } from './dropdownGeometry';
import { Menu } from './Menu';

export interface DropdownOption<T> {
  label: string;
  value: T;
}

export interface DropdownProps<T> {
  data: readonly DropdownOption<T>[];
  value?: T;
  onChange?: (value: T) => void;
  placeholder?: string;
  disabled?: boolean;
  /** Called instead of opening the list while the field is disabled. */
  onPress?: () => void;
  style?: StyleProp<ViewStyle>;
  textStyle?: StyleProp<TextStyle>;
  placeholderStyle?: StyleProp<TextStyle>;
  iconColor?: string;
  textColor?: string;
  selectedTextColor?: string;
  menuContentStyle?: StyleProp<ViewStyle>;
  contentStyle?: StyleProp<ViewStyle>;
  itemContainerStyle?: StyleProp<ViewStyle>;
  itemTextStyle?: StyleProp<TextStyle>;
}

export function Dropdown<T>(props: DropdownProps<T>) {
  const { data, value, onChange, placeholder, disabled, onPress } = props;
  const colors = useThemeColors();
  const insets = useSafeAreaInsets();
  const window = useWindowDimensions();
  // On the page a view's instance is its DOM element.
  const field = useRef<HTMLElement>(null);
  const [list, setList] = useState<Frame>();
  const locked = useClickLock(list, { atMount: false });

  const close = () => setList(undefined);
  useEffect(close, [window.width, window.height]);

  const open = () => {
    if (disabled) {
      onPress?.();
      return;
    }
    if (locked.current) return;
    if (!field.current) return;
    const { x, y, width, height } = field.current.getBoundingClientRect();
    setList(dropdownListFrame({ x, y, width, height }, data.length, window.height, insets));
  };

  const choose = (option: DropdownOption<T>) => {
    close();
    onChange?.(option.value);
  };

  const selected = data.find((option) => option.value === value);
  return (
    <>
      <Pressable ref={field} onPress={open} style={[styles.field, { backgroundColor: colors.background.secondary }, props.style]}>
        {selected ? (
          <Text numberOfLines={1} style={[textStyles['font15-medium'], styles.label, { color: colors.text.primary }, props.textStyle]}>
            {selected.label}
          </Text>
        ) : (
          <Text numberOfLines={1} style={[textStyles['font15-medium'], styles.label, { color: colors.text.gray }, props.placeholderStyle]}>
            {placeholder}
          </Text>
        )}
        <Icon icon="arrow_down" size={16} color={props.iconColor ?? colors.text.gray} />
      </Pressable>
      <Menu anchor={list} onDismiss={close} contentStyle={[styles.menu, props.menuContentStyle]}>
        {list && (
          <ScrollView
            style={{ width: list.width, height: list.height }}
            contentContainerStyle={[styles.content, { backgroundColor: colors.background.secondary }, props.contentStyle]}
          >
            {data.map((option, index) => (
              <Button
                key={index}
                text={option.label}
                hoverEnabled
                containerColor="transparent"
                hoverColor={colors.semantic.brandSubtle}
                textColor={option === selected ? (props.selectedTextColor ?? colors.semantic.brand) : (props.textColor ?? colors.text.primary)}
                containerStyle={[styles.item, props.itemContainerStyle]}
                labelStyle={[textStyles['font15-medium'], props.itemTextStyle]}
                onPress={() => choose(option)}
              />
            ))}
          </ScrollView>
        )}
      </Menu>
    </>
  );
}

const styles = StyleSheet.create({
  field: { height: 52, borderRadius: 10, paddingHorizontal: 14, flexDirection: 'row', alignItems: 'center' },
  label: { flex: 1 },
  menu: {
    borderRadius: 10,
    overflow: 'hidden',
    paddingVertical: 0,
    backgroundColor: 'transparent',
    boxShadow: '0px 0px 15px 0px rgba(0, 0, 0, 0.15)',
  },
  content: { borderRadius: 10, flexGrow: 1 },
  item: { height: 52, justifyContent: 'flex-start', paddingHorizontal: 14, borderRadius: 10 },
});
