// The drawing surface both charts share: one ECharts instance per mounted chart, sized to its
// element and fed a new option whenever the chart's props change.
import { useEffect, useRef, useState } from 'react';
import { View, type StyleProp, type ViewStyle } from 'react-native';
import type { ECharts, EChartsCoreOption } from 'echarts/core';

/** One data point: the category on the x axis and its values (one per series). */
export interface ChartDataPoint {
  xLabel: string;
  yValues: number[];
}

export interface EChartProps {
  option: EChartsCoreOption;
  /** The clicked category's index, or −1 when the selection is cleared. */
  onPress?: (index: number) => void;
  style?: StyleProp<ViewStyle>;
}

export function EChart({ option, onPress, style }: EChartProps) {
  const element = useRef<HTMLDivElement>(null);
  const [id] = useState(() => Math.random().toString(36).slice(2));
  const [chart, setChart] = useState<ECharts>();

  useEffect(() => {
    let unmounted = false;
    let instance: ECharts | undefined;
    let observer: ResizeObserver | undefined;
    void import('./echartsCore').then(({ init }) => {
      const target = element.current;
      if (unmounted || !target) return;
      instance = init(target);
      // A chart in a panel that opens from zero width, or a window that resizes, redraws at the
      // element's new size; until the element has one the chart draws nothing.
      observer = new ResizeObserver(() => instance?.resize({ width: target.clientWidth, height: target.clientHeight }));
      observer.observe(target);
      setChart(instance);
    });
    return () => {
      unmounted = true;
      observer?.disconnect();
      instance?.dispose();
    };
  }, []);

  useEffect(() => {
    chart?.setOption(option);
  }, [chart, option]);

  useEffect(() => {
    if (!chart || !onPress) return;
    const show = (event: unknown) => onPress((event as { dataIndex?: number }).dataIndex ?? -1);
    const hide = () => onPress(-1);
    chart.on('showTip', show);
    chart.on('hideTip', hide);
    return () => {
      chart.off('showTip', show);
      chart.off('hideTip', hide);
    };
  }, [chart, onPress]);

  return (
    <View style={[{ flex: 1 }, style]}>
      <div id={id} ref={element} style={{ flex: 1, minWidth: 0 }} />
    </View>
  );
}

/**
 * A tooltip that opens on a click on the axis and is never seen itself: only its axis pointer and
 * the press callback show the selection.
 */
export function selectionTooltip(axisPointer: object) {
  return {
    trigger: 'axis',
    triggerOn: 'click',
    axisPointer,
    extraCssText: 'visibility: hidden; pointer-events: none;',
  };
}

export function categoryAxis(data: ChartDataPoint[], axisLineColor: string | undefined, labelColor: string | undefined) {
  return {
    type: 'category',
    data: data.map((point) => point.xLabel),
    axisTick: { show: false },
    axisLine: { lineStyle: { color: axisLineColor } },
    axisLabel: { color: labelColor, fontSize: 10 },
  };
}

export function valueAxis(labelColor: string | undefined) {
  return { type: 'value', splitLine: { show: false }, axisLabel: { color: labelColor, fontSize: 10 } };
}
