// The book shelf's cover grid: sizes and spacing follow its own width, colours the palette. The
// caller's sizes, spacings and inset win over the computed ones.
import { useLayoutEffect, useRef, useState } from 'react';
import { View } from 'react-native';
import { useThemeColors } from '../theme/theme';
import type { ThemePalette } from '../theme/palettes';
import { gridViewMetrics, type Insets, type Size } from './coverGeometry';
import { CoverGrid, type CoverGridProps } from './CoverGrid';
import type { CoverGridColors } from './coverTypes';

export interface GridViewProps extends Omit<CoverGridProps, 'itemSize' | 'minimumLineSpacing' | 'minimumInteritemSpacing' | 'contentInset' | 'colors'> {
  itemSize?: Size;
  minimumLineSpacing?: number;
  minimumInteritemSpacing?: number;
  contentInset?: Insets;
  bottomInset?: number;
}

export function gridViewColors(palette: ThemePalette): CoverGridColors {
  return {
    text: palette.text.primary,
    textDark: palette.dark ? palette.text.inverse : palette.text.primary,
    textGray: palette.text.secondary,
    background: palette.background.primary,
    buttonBackground: palette.semantic.brandSecondary,
    buttonText: palette.text.inverse,
    shadow: palette.shadow.primary,
    shadow2: palette.shadow.secondary,
  };
}

export function GridView({ itemSize, minimumLineSpacing, minimumInteritemSpacing, contentInset, bottomInset, ...props }: GridViewProps) {
  const palette = useThemeColors();
  // On the page a view's instance is its DOM element.
  const box = useRef<HTMLElement>(null);
  const [width, setWidth] = useState(0);
  // Measured before the first paint, so the covers come in the frame that lays the grid out; the
  // layout events, which arrive a task after a frame, follow later changes of size.
  useLayoutEffect(() => setWidth(box.current?.offsetWidth ?? 0), []);
  const metrics = gridViewMetrics(width, bottomInset);
  return (
    <View ref={box} style={{ flex: 1 }} onLayout={(event) => setWidth(event.nativeEvent.layout.width)}>
      {width > 0 && (
        <CoverGrid
          {...props}
          colors={gridViewColors(palette)}
          itemSize={itemSize ?? metrics.itemSize}
          minimumLineSpacing={minimumLineSpacing ?? metrics.minimumLineSpacing}
          minimumInteritemSpacing={minimumInteritemSpacing ?? metrics.minimumInteritemSpacing}
          contentInset={contentInset ?? metrics.contentInset}
        />
      )}
    </View>
  );
}
