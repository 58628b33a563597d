// The root component: the design system's provider around the navigation structure.
import { UiKit } from './design';
import { useDatabaseStatusToasts } from './shell/databaseStatusToasts';
import { NavigationRoot } from './shell/routes/RootNavigator';

export function App() {
  useDatabaseStatusToasts();
  return (
    <UiKit.Provider>
      <NavigationRoot />
    </UiKit.Provider>
  );
}
