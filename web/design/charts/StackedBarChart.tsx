// Two series stacked in one bar per category, with a legend below; the clicked category's bars
// turn to the highlight colour until the selection is cleared.
import { useCallback, useMemo, useState } from 'react';
import type { StyleProp, ViewStyle } from 'react-native';
import { categoryAxis, EChart, selectionTooltip, valueAxis, type ChartDataPoint } from './EChart';

export interface StackedBarChartProps {
  data: ChartDataPoint[];
  /** [first, second] series names */
  stackLabels: string[];
  /** [first, second] series colours */
  colors: string[];
  textColor?: string;
  labelTextColor?: string;
  axisLineColor?: string;
  highlightColor?: string;
  onPress?: (index: number) => void;
  style?: StyleProp<ViewStyle>;
}

export function stackedBarChartOption(
  { data, stackLabels, colors, textColor, labelTextColor, axisLineColor, highlightColor }: Omit<StackedBarChartProps, 'onPress' | 'style'>,
  selected: number,
) {
  const series = [0, 1].map((stack) => ({
    type: 'bar',
    stack: '总量',
    name: stackLabels[stack],
    ...(stack === 0 && { barWidth: '53.8%' }),
    itemStyle: { color: colors[stack] },
    data: data.map((point, index) => ({
      value: point.yValues[stack],
      ...(index === selected && { itemStyle: { color: highlightColor } }),
    })),
  }));
  return {
    // Room at the bottom for the legend.
    grid: { containLabel: true, bottom: 35, left: 5, right: 5, top: 15 },
    tooltip: selectionTooltip({ type: 'none' }),
    legend: {
      data: stackLabels,
      bottom: 5,
      itemGap: 30,
      itemWidth: 13,
      itemHeight: 13,
      textStyle: { color: textColor, fontSize: 12 },
    },
    xAxis: categoryAxis(data, axisLineColor, labelTextColor),
    yAxis: valueAxis(labelTextColor),
    series,
  };
}

export function StackedBarChart({ onPress, style, ...props }: StackedBarChartProps) {
  const [selected, setSelected] = useState(-1);
  const option = useMemo(
    () => stackedBarChartOption(props, selected),
    // Callers often pass new lists of the same labels and colours: the values decide, not the lists.
    [props.data, props.stackLabels[0], props.stackLabels[1], props.colors[0], props.colors[1], props.textColor, props.labelTextColor,
      props.axisLineColor, props.highlightColor, selected],
  );
  const press = useCallback(
    (index: number) => {
      setSelected(index);
      onPress?.(index);
    },
    [onPress],
  );
  return <EChart option={option} onPress={press} style={style} />;
}
