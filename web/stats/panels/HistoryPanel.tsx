// Totals and one-day records over all days, for App or PC, and the writer's running totals.
import { useState, type ReactNode } from 'react';
import { Image, StyleSheet, View, type StyleProp, type ViewStyle } from 'react-native';
import { StatisticsHooks } from '../../data';
import { Assets, LottieAnimation, UiKit } from '../../design';
import { deviceToggle, historyFigures, type DeviceIndex } from '../figures';
import { RatioRing } from './RatioRing';
import { SectionHeader } from './SectionHeader';
import { StatRow } from './StatRow';
import { TodayCard } from './TodayCard';

const duration = StatisticsHooks.handleCodeTimeShow;

function Box({ children, style }: { children: ReactNode; style?: StyleProp<ViewStyle> }) {
  const colors = UiKit.useThemeColors();
  return <View style={[styles.box, { borderColor: colors.border.primary }, style]}>{children}</View>;
}

const trend = (index: 0 | 1 | 2) => <Image source={{ uri: Assets.lineCharts[index] }} style={styles.trend} />;

export function HistoryPanel({ isDesktopStyle }: { isDesktopStyle: boolean }) {
  const colors = UiKit.useThemeColors();
  const [index, setIndex] = useState<DeviceIndex>(isDesktopStyle ? 1 : 0);
  const history = StatisticsHooks.useHistoryData();
  const label = deviceToggle[index].label;
  const figures = historyFigures(history, index);
  return (
    <View testID="history-panel" style={isDesktopStyle ? styles.desktopPanel : styles.panel}>
      {isDesktopStyle && <TodayCard isDesktopStyle />}
      <Box>
        <SectionHeader
          title="历史记录"
          values={deviceToggle}
          type={index}
          onChange={(value) => setIndex(value as DeviceIndex)}
          style={styles.header}
        />
        <StatRow
          title={`${label}•总码字`}
          value={`${figures.count}字`}
          right={<RatioRing progress={figures.countShare} typeName={label} color={colors.semantic.brand} />}
        />
        <StatRow
          title={`${label}•总耗时`}
          value={duration(figures.time)}
          right={<RatioRing progress={figures.timeShare} typeName={label} color={colors.semantic.success} />}
        />
        <StatRow title={`${label}•单日最高码字`} value={`${figures.maxDayCount}字`} right={trend(0)} />
        <StatRow title={`${label}•单日最长码字时间`} value={duration(figures.maxDayTime)} right={trend(1)} />
      </Box>
      <Box style={styles.speedBox}>
        <StatRow title={`${label}•单日最高码字速度`} value={`${figures.maxDaySpeed}字/小时`} right={trend(2)} />
      </Box>
      <Box>
        <SectionHeader title="个人数据累计" />
        <StatRow
          title="个人总码字"
          value={`${history.count}字`}
          right={<LottieAnimation source={Assets.lottieWaterRipples1} style={styles.ripples} />}
        />
        <StatRow
          title="个人总耗时"
          value={duration(history.time)}
          right={<LottieAnimation source={Assets.lottieWaterRipples0} style={styles.ripples} />}
        />
      </Box>
    </View>
  );
}

const styles = StyleSheet.create({
  box: { borderWidth: StyleSheet.hairlineWidth, borderRadius: 8, marginTop: 16, paddingHorizontal: 16, paddingTop: 12, paddingBottom: 6 },
  panel: { marginHorizontal: 16 },
  desktopPanel: { width: '30%', minWidth: 215, maxWidth: 300, marginLeft: 16 },
  speedBox: { paddingTop: 6 },
  header: { marginBottom: 8 },
  trend: { width: 50, height: 40 },
  ripples: { width: 65, height: 65, marginRight: -8 },
});
