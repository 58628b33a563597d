// Dialog and sheet routes over one plain screen, on the app's navigation container with the app's
// presets, so that the Router opens and closes them as in the page.
import type { ComponentType } from 'react';
import { View } from 'react-native';
import { SafeAreaProvider } from 'react-native-safe-area-context';
import { expect, vi } from 'vitest';
import { UiKit } from '../../design';
import { Navigation, ScreenOptions } from '../navigation';
import { act, render } from './render';

const metrics = { frame: { x: 0, y: 0, width: 1280, height: 800 }, insets: { top: 0, left: 0, right: 0, bottom: 0 } };
const Stack = Navigation.createWebStackNavigator();

function Home() {
  return <View testID="screen-Home" />;
}

interface DialogRoutes {
  /** Routes presented as bottom sheets. */
  sheets?: Record<string, ComponentType>;
  /** Routes presented as centred dialogs. */
  dialogs?: Record<string, ComponentType>;
}

function DialogStack({ sheets = {}, dialogs = {} }: DialogRoutes) {
  const { overlayColor } = UiKit.useTheme();
  const group = (routes: Record<string, ComponentType>) =>
    Object.entries(routes).map(([name, component]) => <Stack.Screen key={name} name={name} component={component} />);
  return (
    <SafeAreaProvider initialMetrics={metrics}>
      <Navigation.Container ref={Navigation.ref}>
        <Stack.Navigator screenOptions={ScreenOptions.HeaderHidden}>
          <Stack.Screen name="Home" component={Home} />
          <Stack.Group screenOptions={ScreenOptions.BottomSheet(overlayColor)}>{group(sheets)}</Stack.Group>
          <Stack.Group screenOptions={ScreenOptions.Alert(overlayColor)}>{group(dialogs)}</Stack.Group>
        </Stack.Navigator>
      </Navigation.Container>
    </SafeAreaProvider>
  );
}

/** Mounts the stack with its routes, and helpers to open them and to find what they show. */
export function renderDialogStack(routes: DialogRoutes) {
  const view = render(<DialogStack {...routes} />);
  const routeNames = () => Navigation.getRootState()?.routes.map((route) => route.name) ?? [];
  /** Runs `open` (a Router operation) and waits until the route is on top. */
  const open = async (name: string, operation: () => void) => {
    act(operation);
    await vi.waitFor(() => expect(routeNames().at(-1)).toBe(name));
  };
  /** The pressable showing exactly this text, in the route on top. */
  const button = (text: string) => {
    const buttons = Array.from(view.container.querySelectorAll<HTMLElement>('[role="button"]'));
    const found = buttons.filter((element) => element.textContent === text).at(-1);
    if (!found) throw new Error(`no button "${text}"`);
    return found;
  };
  return { ...view, routeNames, open, button };
}
