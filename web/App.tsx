// The root component: the design system's provider around the navigation structure.
import { DatabaseProvider } from '@nozbe/watermelondb/react';
import { useInitDatabase } from './data';
import { UiKit } from './design';
import { useDatabaseStatusToasts } from './shell/databaseStatusToasts';
import { NavigationRoot } from './shell/routes/RootNavigator';

export function App() {
  useDatabaseStatusToasts();
  // The logged-out database, until the data provider opens the database of the logged-in user.
  const database = useInitDatabase(undefined);
  return (
    <DatabaseProvider database={database}>
      <UiKit.Provider>
        <NavigationRoot />
      </UiKit.Provider>
    </DatabaseProvider>
  );
}
