import { describe, expect, it, vi } from 'vitest';
import { Text } from 'react-native';
import { SafeAreaProviderCompat } from '@react-navigation/elements';
import { NavigationContainer } from '@react-navigation/native';
import { SafeAreaProvider } from 'react-native-safe-area-context';
import { normalPalette } from '../../design/theme/palettes';
import { act, render } from '../../foundation/testing/render';
import { CanGoBack } from './CanGoBack';
import { PageHeader } from './headers';

const metrics = { frame: { x: 0, y: 0, width: 960, height: 720 }, insets: { top: 0, left: 0, right: 0, bottom: 0 } };

/** jsdom keeps colours as written by the style sheet: compare through a probe element. */
function cssColor(color: string): string {
  const probe = document.createElement('div');
  probe.style.backgroundColor = color;
  return probe.style.backgroundColor;
}

describe('header backgrounds', () => {
  it('PageHeader paints its drag area with the palette background', () => {
    const { container } = render(
      <SafeAreaProvider initialMetrics={metrics}>
        <SafeAreaProviderCompat>
          <NavigationContainer>
            <PageHeader title="设置" />
          </NavigationContainer>
        </SafeAreaProviderCompat>
      </SafeAreaProvider>,
    );
    const drag = container.querySelector<HTMLElement>('[data-app-region="drag"]')!;
    expect(getComputedStyle(drag).backgroundColor).toBe(cssColor(normalPalette.background.primary));
    expect(container.textContent).toContain('设置');
  });
});

describe('CanGoBack', () => {
  /** A screen of a stack whose first route is "First", with options the navigator keeps. */
  function screen(routeName: string) {
    let options: { headerLeft?: (props: { canGoBack?: boolean }) => null } = {};
    const navigation = {
      getState: () => ({ routes: [{ name: 'First' }, { name: routeName }] }),
      setOptions: vi.fn((next: object) => {
        options = { ...options, ...next };
        view.rerender(layout());
      }),
    };
    const layout = () => (
      <CanGoBack route={{ name: routeName }} navigation={navigation} options={options}>
        <Text>screen</Text>
      </CanGoBack>
    );
    const view = render(<></>);
    const setHeaderLeft = (headerLeft: (props: { canGoBack?: boolean }) => null) =>
      act(() => navigation.setOptions({ headerLeft }));
    return { options: () => options, setHeaderLeft, mount: () => view.rerender(layout()) };
  }

  it.each([
    ['the first route of its stack', false, 'First'],
    ['a later route', true, 'Second'],
  ])('hands %s canGoBack %s, also for a renderer set later through setOptions', (_name, expected, routeName) => {
    const seen: [string, boolean | undefined][] = [];
    const s = screen(routeName);
    s.setHeaderLeft(({ canGoBack }) => (seen.push(['first', canGoBack]), null));
    s.mount();
    s.options().headerLeft!({});
    s.setHeaderLeft(({ canGoBack }) => (seen.push(['later', canGoBack]), null));
    s.options().headerLeft!({});
    expect(seen).toEqual([
      ['first', expected],
      ['later', expected],
    ]);
  });
});
