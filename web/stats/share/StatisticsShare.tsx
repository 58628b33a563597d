// The statistics page as a share image: always the single column with the footer and watermark.
import { useRef } from 'react';
import { StyleSheet, View } from 'react-native';
import { UiKit, type CaptureCallback } from '../../design';
import { StatisticsScreen, type StatisticsScreenHandle } from '../StatisticsScreen';
import { useRevealThenCapture } from './useRevealThenCapture';

export function StatisticsShare({ onCapture }: { onCapture: CaptureCallback }) {
  const colors = UiKit.useThemeColors();
  const screen = useRef<StatisticsScreenHandle>(null);
  const reveal = useRevealThenCapture(() => screen.current?.share(), onCapture);
  return (
    <View testID="statistics-share" style={[styles.fill, reveal.style, { backgroundColor: colors.background.primary }]}>
      <StatisticsScreen ref={screen} onCapture={reveal.onCapture} />
    </View>
  );
}

const styles = StyleSheet.create({ fill: { flex: 1 } });
