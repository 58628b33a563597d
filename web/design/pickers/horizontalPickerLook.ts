// How a horizontal picker's item looks by its distance from the middle slot, in items: a brand
// fill, rounded corners and inverse text at the middle, fading to none one item away and beyond.
import type { ThemePalette } from '../theme/palettes';
import { mixColors } from '../theme/mixColors';

export interface ItemLook {
  backgroundColor: string;
  borderRadius: number;
  color: string;
}

export function itemLook(distance: number, colors: ThemePalette): ItemLook {
  const nearness = 1 - Math.min(Math.abs(distance), 1);
  return {
    backgroundColor: mixColors('#FFFFFF00', colors.semantic.brand, nearness),
    borderRadius: 5 * nearness,
    color: mixColors(colors.text.secondary, colors.text.inverse, nearness),
  };
}
