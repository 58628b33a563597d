// The root component and the providers every screen lives in, outermost first: the API provider
// (service client, query cache, broker connection, update check), the data provider (the user's
// database and its synchronisation), the design system's provider, the navigation structure.
import { memo, useCallback, useEffect, useRef, useState, type Ref } from 'react';
import { ApiProvider } from '../account/api/ApiProvider';
import { onLoginEnded } from '../account/api/apiClient';
import type { CheckUpdateResult } from '../account/api/apiTypes';
import { isLogin, storedUserId, useCurrentUserInfo } from '../account/loginState';
import { DataProvider } from '../account/sync/DataProvider';
import type { SyncHandle } from '../account/sync/SyncController';
import { syncPull, syncPush } from '../account/sync/syncTransport';
import { prefetchBookShelf } from '../books/shelf/BookShelfScreen';
import { databaseOpened, DatabaseHealth, DBManager, refusesWrites } from '../data';
import { Toast, UiKit } from '../design';
import { queryStore } from '../foundation/keyValueStore';
import { DatabaseStatusToasts } from '../shell/databaseStatusToasts';
import { deployment } from '../shell/deployment';
import { DeviceInfo, type DeviceInfoRecord } from '../shell/deviceInfo';
import { Router } from '../shell/router';
import { Utils } from '../shell/utils';
import { NavigationRoot } from './RootNavigator';

/** The host's device queries have usually not finished at mount; they are read once more after this. */
const DEVICE_INFO_REREAD_DELAY_MS = 1000;

/** The longest the first render waits for the database to read its stored data and the shelf's. */
const FIRST_RENDER_WAIT_MS = 1000;

function useDeviceInfoRecord(): DeviceInfoRecord {
  const [record, setRecord] = useState(DeviceInfo.getDeviceInfo);
  useEffect(() => {
    const timer = setTimeout(() => setRecord(DeviceInfo.getDeviceInfo()), DEVICE_INFO_REREAD_DELAY_MS);
    return () => clearTimeout(timer);
  }, []);
  return record;
}

function openNewVersion(result: CheckUpdateResult): void {
  if (result) Router.openNewVersion({ ...result });
}

/**
 * Starts opening the database that the first render will provide, for the user stored now; the data
 * provider then finds it open, and a user who changes later gets their own database as before.
 * Settles once the database has read its stored data (the chapter texts and backups come later) and
 * the first screen's, or could not, or after FIRST_RENDER_WAIT_MS: the first render holds the page's
 * one thread for a long while, and reads begun under it wait for all of it, where alone they take a
 * fraction of that time. So the first screen renders once, with the data it shows.
 */
export function openDatabaseBeforeFirstRender(): Promise<void> {
  DBManager.init(storedUserId(queryStore));
  const firstScreenRead = databaseOpened()
    .then(() => (refusesWrites(DatabaseHealth.status) ? undefined : prefetchBookShelf()))
    // The shelf reads its own when it mounts.
    .catch(() => {});
  return Promise.race([firstScreenRead, new Promise<void>((resolve) => setTimeout(resolve, FIRST_RENDER_WAIT_MS))]);
}

/** Says so when the service ends the login: the account's books give way to the logged-out shelf. */
function useLoginEndedNotice(): void {
  useEffect(() => onLoginEnded(() => Toast.warning('登录已失效，请重新登录！')), []);
}

export function AppRoot() {
  const deviceInfo = useDeviceInfoRecord();
  useLoginEndedNotice();
  const data = useRef<SyncHandle>(null);
  const syncData = useCallback(() => data.current?.sync(), []);
  return (
    <ApiProvider
      baseURL={deployment.apiBaseUrl}
      brokerUrl={deployment.brokerUrl}
      storageOptions={queryStore}
      mqttOptions={{ clientId: Utils.uuid, syncData }}
      checkUpdateOptions={{ params: deviceInfo, onNewVersion: openNewVersion }}
    >
      <AppContent ref={data} />
    </ApiProvider>
  );
}

/**
 * Everything below the API provider; `ref` reaches the data provider's synchronisation. It does not
 * render again when only the root's device record changes: nothing below reads it.
 */
export const AppContent = memo(function AppContent({ ref }: { ref: Ref<SyncHandle> }) {
  const userInfo = useCurrentUserInfo();
  return (
    <DataProvider
      ref={ref}
      userId={userInfo?.uuid}
      isLogin={isLogin}
      syncPull={syncPull}
      syncPush={syncPush}
      setGenerator={Utils.uuid}
    >
      <UiKit.Provider>
        <DatabaseStatusToasts />
        <NavigationRoot />
      </UiKit.Provider>
    </DataProvider>
  );
});
