// How each route group is presented in the desktop and the compact layout.
import '../../foundation/testing/render';
import { describe, expect, it } from 'vitest';
import { CardInterpolators } from '../../shell/navigation';
import { mainStackPreset, rootGroupPresets, sideBarNestedPreset } from './presets';

const overlay = 'rgba(0, 0, 0, 0.4)';
type Presets = (desktop: boolean) => Record<string, unknown>;

const table: [group: string, presets: Presets, desktop: Record<string, unknown>, compact: Record<string, unknown>][] = [
  ['main', (d) => rootGroupPresets(d, overlay).main, { animation: 'none' }, { animation: 'none' }],
  [
    'auth',
    (d) => rootGroupPresets(d, overlay).auth,
    { presentation: 'modal', animation: 'slide_from_right', headerShown: false },
    { presentation: 'modal', animation: 'slide_from_right', headerShown: false },
  ],
  [
    'operate: a modal frame on the desktop, a card that keeps the screen below visible otherwise',
    (d) => rootGroupPresets(d, overlay).operate,
    { presentation: 'modal', animation: 'slide_from_right', detachPreviousScreen: false },
    { animation: 'slide_from_right', detachPreviousScreen: false, cardStyleInterpolator: CardInterpolators.forHorizontalIOS },
  ],
  [
    'sheets',
    (d) => rootGroupPresets(d, overlay).sheets,
    { presentation: 'transparentModal', animation: 'slide_from_bottom' },
    { presentation: 'transparentModal', animation: 'slide_from_bottom' },
  ],
  [
    'dialogs',
    (d) => rootGroupPresets(d, overlay).dialogs,
    { presentation: 'transparentModal', animation: 'fade' },
    { presentation: 'transparentModal', animation: 'fade' },
  ],
  ['main stack', (d) => mainStackPreset(d), { animation: 'fade_from_right', headerShown: false }, { animation: 'none', headerShown: false }],
  [
    'settings and calendar beside the menu, or as a card',
    (d) => sideBarNestedPreset(d, overlay),
    { animation: 'fade_from_right', headerShown: false },
    { animation: 'slide_from_right', headerShown: false, cardStyleInterpolator: CardInterpolators.forHorizontalIOS },
  ],
];

describe('route presets by layout class', () => {
  it.each(table)('%s', (_group, presets, desktop, compact) => {
    expect(presets(true)).toMatchObject(desktop);
    expect(presets(false)).toMatchObject(compact);
  });
});
