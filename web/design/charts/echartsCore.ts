// The part of ECharts the kit draws with: line and bar charts, the grid, tooltip and legend, on
// canvas. Loaded when the first chart mounts, so the start-up page carries none of it.
import { BarChart, LineChart } from 'echarts/charts';
import { GridComponent, LegendComponent, TooltipComponent } from 'echarts/components';
import { init, use } from 'echarts/core';
import { CanvasRenderer } from 'echarts/renderers';

use([LineChart, BarChart, GridComponent, TooltipComponent, LegendComponent, CanvasRenderer]);

export { init };
