// A smooth line chart of each point's first value; a click on a category rings its point and
// draws a band at it.
import { useMemo } from 'react';
import type { StyleProp, ViewStyle } from 'react-native';
import { categoryAxis, EChart, selectionTooltip, valueAxis, type ChartDataPoint } from './EChart';

export interface LineChartProps {
  data: ChartDataPoint[];
  /** [line colour] */
  colors: string[];
  textColor?: string;
  axisLineColor?: string;
  highlightColor?: string;
  circleColor?: string;
  circleHoleColor?: string;
  circleRadius?: number;
  circleHoleRadius?: number;
  lineWidth?: number;
  highlightLineWidth?: number;
  onPress?: (index: number) => void;
  style?: StyleProp<ViewStyle>;
}

export function lineChartOption({
  data,
  colors,
  textColor,
  axisLineColor,
  highlightColor,
  circleColor,
  circleHoleColor,
  circleRadius = 0,
  circleHoleRadius = 0,
  lineWidth,
  highlightLineWidth,
}: Omit<LineChartProps, 'onPress' | 'style'>) {
  return {
    grid: { containLabel: true, bottom: 5, left: 5, right: 5, top: 15 },
    tooltip: selectionTooltip({ type: 'line', lineStyle: { color: highlightColor, width: highlightLineWidth, type: 'solid', opacity: 1 } }),
    xAxis: categoryAxis(data, axisLineColor, textColor),
    yAxis: valueAxis(textColor),
    series: [
      {
        type: 'line',
        smooth: true,
        symbol: 'circle',
        showAllSymbol: true,
        data: data.map((point) => point.yValues[0]),
        lineStyle: { width: lineWidth, color: colors[0] },
        symbolSize: 2 * circleRadius,
        // Every point is a ring that only shows while its category is selected.
        itemStyle: { color: circleHoleColor, borderColor: circleColor, borderWidth: circleRadius - circleHoleRadius, opacity: 0 },
        emphasis: { scale: false, itemStyle: { opacity: 1 } },
      },
    ],
  };
}

export function LineChart({ onPress, style, ...props }: LineChartProps) {
  const option = useMemo(
    () => lineChartOption(props),
    // Callers often pass a new colour list of the same colour: the values decide, not the list.
    [props.data, props.colors[0], props.textColor, props.axisLineColor, props.highlightColor, props.circleColor,
      props.circleHoleColor, props.circleRadius, props.circleHoleRadius, props.lineWidth, props.highlightLineWidth],
  );
  return <EChart option={option} onPress={onPress} style={style} />;
}
