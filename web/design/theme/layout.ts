// The page's layout class: desktop from 800 wide and 500 high, mobile below either.

export const LayoutBreakpoints = { md: 500, lg: 800 } as const;

export type DeviceStyle = 'desktop' | 'mobile';

export function deviceStyleOf(size: { width: number; height: number }): DeviceStyle {
  return size.width >= LayoutBreakpoints.lg && size.height >= LayoutBreakpoints.md ? 'desktop' : 'mobile';
}

/** Below this width the page shows only a notice that the size is not supported. */
export const minimumSupportedWidth = 300;
