// The root component and the providers every screen lives in, outermost first: the API provider
// (service client, query cache, broker connection, update check), the data provider (the user's
// database and its synchronisation), the design system's provider, the navigation structure.
import { memo, useCallback, useEffect, useRef, useState, type Ref } from 'react';
import { ApiProvider } from '../account/api/ApiProvider';
import type { CheckUpdateResult } from '../account/api/apiTypes';
import { isLogin, storedUserId, useCurrentUserInfo } from '../account/loginState';
import { DataProvider } from '../account/sync/DataProvider';
import type { SyncHandle } from '../account/sync/SyncController';
import { syncPull, syncPush } from '../account/sync/syncTransport';
import { DBManager } from '../data';
import { UiKit } from '../design';
import { queryStore } from '../foundation/keyValueStore';
import { DatabaseStatusToasts } from '../shell/databaseStatusToasts';
import { deployment } from '../shell/deployment';
import { DeviceInfo, type DeviceInfoRecord } from '../shell/deviceInfo';
import { Router } from '../shell/router';
import { Utils } from '../shell/utils';
import { NavigationRoot } from './RootNavigator';

/** The host's device queries have usually not finished at mount; they are read once more after this. */
const DEVICE_INFO_REREAD_DELAY_MS = 1000;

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
 * Starts opening the database that the first render will provide, for the user stored now, so that
 * its stored data is read while the page renders rather than after. The data provider then finds it
 * open; a user who changes later gets their own database as before.
 */
export function openDatabaseBeforeFirstRender(): void {
  DBManager.init(storedUserId(queryStore));
}

export function AppRoot() {
  const deviceInfo = useDeviceInfoRecord();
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
