// The outermost provider of the page: it points the API client, the broker connection and the login
// state at their targets before anything below renders, holds the page's one query cache, keeps the
// user record fresh, keeps the broker subscribed and runs the start-up update check.
import { QueryClientProvider } from '@tanstack/react-query';
import type { ReactNode } from 'react';
import { setBrokerUrl, useBrokerSubscription, type BrokerSubscriptionOptions } from '../broker';
import { setStorageAdapter, useToken, type StorageAdapter } from '../loginState';
import { setBaseURL } from './apiClient';
import { queryClient } from './queryClient';
import { useStartupUpdateCheck, type CheckUpdateOptions } from './startupUpdateCheck';
import { useQueryUserInfo } from './userHooks';

type MqttOptions = Pick<BrokerSubscriptionOptions, 'clientId' | 'syncData'>;

export interface ApiProviderProps {
  /** Origin of the service's HTTP API. */
  baseURL: string;
  /** The broker's WebSocket address. */
  brokerUrl: string;
  /** Where the login token and user record are kept. */
  storageOptions: StorageAdapter;
  mqttOptions: MqttOptions;
  checkUpdateOptions?: CheckUpdateOptions;
  children: ReactNode;
}

export function ApiProvider({ baseURL, brokerUrl, storageOptions, mqttOptions, checkUpdateOptions, children }: ApiProviderProps) {
  // Set during render, so they are in place before any child renders or runs an effect; setting an
  // unchanged value again is harmless, and a changed prop takes effect on this render.
  setBaseURL(baseURL);
  setBrokerUrl(brokerUrl);
  setStorageAdapter(storageOptions);
  return (
    <QueryClientProvider client={queryClient}>
      <ApiSession mqttOptions={mqttOptions} checkUpdateOptions={checkUpdateOptions}>
        {children}
      </ApiSession>
    </QueryClientProvider>
  );
}

function ApiSession({ mqttOptions, checkUpdateOptions, children }: Omit<ApiProviderProps, 'baseURL' | 'brokerUrl' | 'storageOptions'>) {
  const userInfo = useQueryUserInfo();
  const [token] = useToken();
  useBrokerSubscription({ ...mqttOptions, userId: userInfo?.uuid, token });
  useStartupUpdateCheck(checkUpdateOptions);
  return children;
}
