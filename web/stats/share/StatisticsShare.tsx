// The statistics page as a share image: always the single column with the footer and watermark.
import { useRef } from 'react';
import { Animated, StyleSheet } from 'react-native';
import { UiKit, type CaptureCallback } from '../../design';
import { StatisticsScreen, type StatisticsScreenHandle } from '../StatisticsScreen';
import { useRevealThenCapture } from './useRevealThenCapture';

export function StatisticsShare({ onCapture }: { onCapture: CaptureCallback }) {
  const colors = UiKit.useThemeColors();
  const screen = useRef<StatisticsScreenHandle>(null);
  const reveal = useRevealThenCapture(() => screen.current?.share(), onCapture);
  return (
    <Animated.View testID="statistics-share" style={[styles.fill, { opacity: reveal.opacity, backgroundColor: colors.background.primary }]}>
      <StatisticsScreen ref={screen} onCapture={reveal.onCapture} />
    </Animated.View>
  );
}

const styles = StyleSheet.create({ fill: { flex: 1 } });
