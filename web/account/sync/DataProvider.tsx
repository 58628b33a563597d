// Opens the logged-in user's database (the logged-out one otherwise), provides it to every screen
// and keeps it in step with the service.
import { DatabaseProvider } from '@nozbe/watermelondb/react';
import { setGenerator as setRecordIdGenerator } from '@nozbe/watermelondb/utils/common/randomId';
import { useEffect } from 'react';
import { useInitDatabase } from '../../data';
import { SyncController, type SyncControllerProps } from './SyncController';

export interface DataProviderProps extends SyncControllerProps {
  /** Makes the ids of new records. */
  setGenerator: () => string;
}

export function DataProvider({ setGenerator, ...syncProps }: DataProviderProps) {
  const database = useInitDatabase(syncProps.userId);
  useEffect(() => setRecordIdGenerator(setGenerator), [setGenerator]);
  return (
    <DatabaseProvider database={database}>
      <SyncController {...syncProps} />
    </DatabaseProvider>
  );
}
