// The one desktop popup (right-click) menu, opened from anywhere through `MenuController`.
import { createRef, useEffect, useImperativeHandle, useState, type Ref } from 'react';
import { Pressable, StyleSheet, Text, useWindowDimensions, View } from 'react-native';
import { Menu } from 'react-native-paper';
import { useClickLock } from '../kit/clickLock';
import { Divider } from '../kit/rules';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';

export interface MenuItem {
  title: string;
  onPress?: () => void;
  danger?: boolean;
  color?: string;
}
export type MenuGroup = MenuItem[];

export interface MenuAnchor {
  x: number;
  y: number;
}

export interface MenuHostHandle {
  show(anchor: MenuAnchor, groups: MenuGroup[]): void;
}

export class MenuController {
  static menuRef = createRef<MenuHostHandle>();

  /** Opens the menu at the anchor (page pixels), replacing an open one; dropped without a host. */
  static show(anchor: MenuAnchor, groups: MenuGroup[]): void {
    MenuController.menuRef.current?.show(anchor, groups);
  }
}

function MenuRow({ item, onPress }: { item: MenuItem; onPress: () => void }) {
  const colors = useThemeColors();
  return (
    <Pressable
      onPress={onPress}
      style={({ hovered }) => [styles.row, { backgroundColor: hovered ? colors.semantic.brandSubtle : 'transparent' }]}
    >
      <Text
        numberOfLines={1}
        style={[textStyles['font13-medium'], styles.title, { color: item.color ?? (item.danger ? colors.semantic.error : colors.text.primary) }]}
      >
        {item.title}
      </Text>
    </Pressable>
  );
}

export function MenuHost({ ref }: { ref: Ref<MenuHostHandle> }) {
  const colors = useThemeColors();
  const [menu, setMenu] = useState<{ visible: boolean; anchor: MenuAnchor; groups: MenuGroup[] }>({
    visible: false,
    anchor: { x: 0, y: 0 },
    groups: [],
  });
  // Presses right after the menu opened or closed are ignored, so the click that closes one menu
  // cannot open another at once.
  const locked = useClickLock(menu.visible);
  const window = useWindowDimensions();

  useImperativeHandle(ref, () => ({
    show(anchor, groups) {
      if (locked.current) return;
      setMenu({ visible: true, anchor, groups });
    },
  }));

  const close = () => setMenu((current) => (current.visible ? { ...current, visible: false } : current));
  useEffect(close, [window.width, window.height]);

  const choose = (item: MenuItem) => {
    close();
    item.onPress?.();
  };

  return (
    <Menu
      visible={menu.visible}
      anchor={menu.anchor}
      onDismiss={close}
      mode="flat"
      contentStyle={[styles.menu, { backgroundColor: colors.background.primary, boxShadow: colors.shadow.primary }]}
    >
      {menu.groups.map((group, index) => (
        <View key={index}>
          {group.map((item, row) => (
            <MenuRow key={row} item={item} onPress={() => choose(item)} />
          ))}
          {index < menu.groups.length - 1 && <Divider style={{ marginVertical: 3 }} />}
        </View>
      ))}
    </Menu>
  );
}

const styles = StyleSheet.create({
  menu: { width: 100, borderRadius: 10, paddingVertical: 10 },
  row: { height: 40, width: 100, justifyContent: 'center', cursor: 'pointer' },
  title: { width: '80%', marginLeft: 10 },
});
