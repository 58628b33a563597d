// Dialog and sheet routes over one plain screen, on the app's navigation container with the app's
// presets, so that the Router opens and closes them as in the page.
// First: it fills in what jsdom lacks before the page's libraries load.
import { act, pause, render, waitFor } from '../../foundation/testing/render';
import type { ComponentType } from 'react';
import { View } from 'react-native';
import { SafeAreaProvider } from 'react-native-safe-area-context';
import { expect } from 'vitest';
import { UiKit } from '../../design';
import { goBackSafelyTiming, Navigation, ScreenOptions } from '../navigation';

const metrics = { frame: { x: 0, y: 0, width: 1280, height: 800 }, insets: { top: 0, left: 0, right: 0, bottom: 0 } };
const Stack = Navigation.createWebStackNavigator();

function Plain() {
  return <View style={{ flex: 1 }} />;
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
          <Stack.Screen name="Home" component={Plain} />
          <Stack.Screen name="Screen" component={Plain} />
          <Stack.Group screenOptions={ScreenOptions.BottomSheet(overlayColor)}>{group(sheets)}</Stack.Group>
          <Stack.Group screenOptions={ScreenOptions.Alert(overlayColor)}>{group(dialogs)}</Stack.Group>
        </Stack.Navigator>
      </Navigation.Container>
    </SafeAreaProvider>
  );
}

/**
 * Mounts the stack showing Home and a screen over it, so that a dialog that pops twice shows by
 * closing that screen too; and helpers to open routes and to find what they show.
 */
export function renderDialogStack(routes: DialogRoutes) {
  const view = render(<DialogStack {...routes} />);
  act(() => Navigation.navigate('Screen'));
  const routeNames = () => Navigation.getRootState()?.routes.map((route) => route.name) ?? [];
  /** Runs `operation` (a Router operation) and waits until its route is on top. */
  const open = async (name: string, operation: () => void) => {
    act(operation);
    await waitFor(() => expect(routeNames().at(-1)).toBe(name));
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

/**
 * Waits as long as a dialog waits, after a press that closes it, before it runs the press's action
 * (the first check that it has been popped). An action that has not run by then never will: tests
 * wait this fixed time only to show that a second press, or one that a cancel beat, runs NOTHING.
 */
export const closingActionsDue = () => pause(goBackSafelyTiming.firstCheckMs);
