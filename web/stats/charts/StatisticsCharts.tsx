// The three charts of the statistics page: characters, typing time and typing speed per day of
// this week or month. Each keeps its own period and selected day.
import { useMemo, type ReactNode } from 'react';
import { StyleSheet, View, type ViewStyle } from 'react-native';
import { StatisticsHooks, type DayStatistics } from '../../data';
import { LineChart, StackedBarChart, UiKit, type ChartDataPoint } from '../../design';
import { typingSpeedPoints, typingTimePoints, wordCountPoints } from '../figures';
import { SectionHeader } from '../panels/SectionHeader';
import { DayInfoBox } from './DayInfoBox';
import { DayInfoTexts } from './dayInfoTexts';

interface ChartProps {
  isDesktopStyle: boolean;
}

type ChartData = ReturnType<typeof StatisticsHooks.useChartData>;

interface ChartFrameProps extends ChartProps {
  testID: string;
  title: string;
  chart: ChartData;
  color: string;
  info: (day: DayStatistics | undefined) => string;
  style?: ViewStyle;
  children: ReactNode;
}

function ChartFrame({ testID, isDesktopStyle, title, chart, color, info, style, children }: ChartFrameProps) {
  const colors = UiKit.useThemeColors();
  return (
    <View
      testID={testID}
      style={[styles.frame, isDesktopStyle && { borderWidth: StyleSheet.hairlineWidth, borderColor: colors.border.primary }, style]}
    >
      <SectionHeader title={title} type={chart.type} onChange={chart.setType} />
      {children}
      <DayInfoBox day={chart.day} backgroundColor={color} info={info(chart.dayData)} />
    </View>
  );
}

export function WordCountChart({ isDesktopStyle }: ChartProps) {
  const colors = UiKit.useThemeColors();
  const chart = StatisticsHooks.useChartData();
  const data = useMemo(() => wordCountPoints(chart.data), [chart.data]);
  return (
    <ChartFrame testID="word-count-chart" isDesktopStyle={isDesktopStyle} title="码字字数统计" chart={chart} color={colors.semantic.brand} info={DayInfoTexts.words}>
      <StackedBarChart
        data={data}
        stackLabels={['PC', 'App']}
        colors={[colors.semantic.brand, colors.semantic.brandGray]}
        textColor={colors.text.primary}
        labelTextColor={colors.text.secondary}
        axisLineColor="#FFFFFF00"
        highlightColor={colors.semantic.warning}
        onPress={chart.onPress}
        style={styles.bars}
      />
    </ChartFrame>
  );
}

interface LineProps extends ChartProps {
  testID: string;
  title: string;
  color: string;
  points: (data: DayStatistics[]) => ChartDataPoint[];
  info: (day: DayStatistics | undefined) => string;
}

function DayLineChart({ testID, isDesktopStyle, title, color, points, info }: LineProps) {
  const colors = UiKit.useThemeColors();
  const chart = StatisticsHooks.useChartData();
  const data = useMemo(() => points(chart.data), [points, chart.data]);
  return (
    <ChartFrame testID={testID} isDesktopStyle={isDesktopStyle} title={title} chart={chart} color={color} info={info} style={styles.lineFrame}>
      <LineChart
        data={data}
        colors={[color]}
        textColor={colors.text.secondary}
        axisLineColor="#FFFFFF00"
        highlightColor={`${color}33`}
        highlightLineWidth={14}
        circleColor={colors.text.inverse}
        circleHoleColor={color}
        circleRadius={6}
        circleHoleRadius={3.5}
        lineWidth={3}
        onPress={chart.onPress}
        style={styles.line}
      />
    </ChartFrame>
  );
}

export function TypingTimeChart({ isDesktopStyle }: ChartProps) {
  const color = UiKit.useThemeColors().semantic.success;
  return (
    <DayLineChart testID="typing-time-chart" isDesktopStyle={isDesktopStyle} title="码字时间统计" color={color} points={typingTimePoints} info={DayInfoTexts.time} />
  );
}

export function TypingSpeedChart({ isDesktopStyle }: ChartProps) {
  const color = UiKit.useThemeColors().semantic.error;
  return (
    <DayLineChart testID="typing-speed-chart" isDesktopStyle={isDesktopStyle} title="码字速度统计" color={color} points={typingSpeedPoints} info={DayInfoTexts.speed} />
  );
}

export function StatisticsCharts({ isDesktopStyle }: ChartProps) {
  return (
    <>
      <WordCountChart isDesktopStyle={isDesktopStyle} />
      <TypingTimeChart isDesktopStyle={isDesktopStyle} />
      <TypingSpeedChart isDesktopStyle={isDesktopStyle} />
    </>
  );
}

const styles = StyleSheet.create({
  frame: { borderRadius: 8, padding: 16, paddingTop: 8 },
  lineFrame: { marginTop: 16 },
  bars: { height: 250, minHeight: 250, marginBottom: 8 },
  line: { height: 230, minHeight: 230, marginBottom: 12 },
});
