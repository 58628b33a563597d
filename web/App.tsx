// The root component: the design system's provider around the navigation structure.
import { UiKit } from './design';
import { NavigationRoot } from './shell/routes/RootNavigator';

export function App() {
  return (
    <UiKit.Provider>
      <NavigationRoot />
    </UiKit.Provider>
  );
}
