// The broker connection against a real mosquitto (WebSocket on loopback) and the stand-in service:
// the hook runs in jsdom with MQTT.js's WebSocket transport, and the test publishes as the service.
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { connectAsync, type IClientOptions, type MqttClient } from 'mqtt';
import { WebSocket as NodeWebSocket } from 'ws';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { startBroker } from '../../devservice/mosquitto.mjs';
import { startService } from '../../devservice/server.mjs';
import { codeLogin } from '../../devservice/testSupport';
import { DatabaseHealth, reportDatabaseStatus } from '../data/databaseStatus';
import { queryStore } from '../foundation/keyValueStore';
import { act, render, waitFor } from '../foundation/testing/render';
import { Utils } from '../shell/utils';
import { apiClient, setBaseURL } from './api/apiClient';
import { setBrokerUrl, useBrokerSubscription } from './broker';
import { clearLoginState, getToken, setStorageAdapter, setToken, useCurrentUserInfo, useToken } from './loginState';

// jsdom's WebSocket cannot dispatch its events under Vitest; `ws` speaks the same browser API.
globalThis.WebSocket = NodeWebSocket as unknown as typeof WebSocket;
// jsdom has no Worker, which the library's browser keep-alive timer runs in: plain timers here.
const timerVariant = 'native';

// Every connection the hook opens, so the test can watch what it says to the broker, and the local
// database's state when it was opened.
const opened = vi.hoisted(() => [] as MqttClient[]);
const databaseAtConnect = vi.hoisted(() => [] as string[]);
vi.mock('mqtt', async (importOriginal) => {
  const mqtt = await importOriginal<typeof import('mqtt')>();
  return {
    ...mqtt,
    connect: (url: string, options: IClientOptions) => {
      const client = mqtt.connect(url, { ...options, timerVariant });
      opened.push(client);
      databaseAtConnect.push(DatabaseHealth.status.state);
      return client;
    },
  };
});

type Broker = Awaited<ReturnType<typeof startBroker>>;
type Service = Awaited<ReturnType<typeof startService>>;

let broker: Broker;
let service: Service;
let publisher: MqttClient;

const topic = (suffix: string) => `sensor/data/${suffix}`;

/** Publishes as the service does: the service's own broker login, JSON text. */
async function connectPublisher(target: Broker) {
  const { url, username, password } = target.service;
  return connectAsync(url, { username, password, reconnectPeriod: 0, timerVariant });
}

/** The subscriptions the broker has acknowledged to a client, kept from its wire traffic. */
function watchSubscriptions(client: MqttClient) {
  const requested = new Map<number, { cmd: string; topics: string[] }>();
  const log: string[] = [];
  const active = new Set<string>();
  client.on('packetsend', (packet) => {
    if (packet.cmd === 'subscribe') {
      const topics = packet.subscriptions.map((s) => s.topic);
      requested.set(packet.messageId!, { cmd: 'subscribe', topics });
      log.push(...topics.map((t) => `subscribe ${t}`));
    } else if (packet.cmd === 'unsubscribe') {
      requested.set(packet.messageId!, { cmd: 'unsubscribe', topics: packet.unsubscriptions });
      log.push(...packet.unsubscriptions.map((t) => `unsubscribe ${t}`));
    }
  });
  client.on('packetreceive', (packet) => {
    if (packet.cmd !== 'suback' && packet.cmd !== 'unsuback') return;
    const request = requested.get(packet.messageId!);
    requested.delete(packet.messageId!);
    for (const t of request?.topics ?? []) {
      if (request?.cmd === 'subscribe') active.add(t);
      else active.delete(t);
    }
  });
  // A clean session starts with no subscriptions.
  client.on('close', () => active.clear());
  return { log, active };
}

function Subscriber({ syncData }: { syncData: () => void }) {
  const [token] = useToken();
  const userId = useCurrentUserInfo()?.uuid;
  useBrokerSubscription({ clientId: Utils.uuid, syncData, userId, token });
  return null;
}

/** Mounts the hook the way the API provider does, over the stored login state. */
async function mountSubscriber() {
  const syncData = vi.fn();
  const queryClient = new QueryClient();
  const before = opened.length;
  render(
    <QueryClientProvider client={queryClient}>
      <Subscriber syncData={syncData} />
    </QueryClientProvider>,
  );
  // The client library is loaded after the first render.
  await waitFor(() => expect(opened.length).toBe(before + 1));
  const client = opened[before];
  const wire = watchSubscriptions(client);
  // Every connect asks for a sync; the first one means the client is connected.
  await waitFor(() => expect(syncData).toHaveBeenCalled());
  return { syncData, queryClient, client, wire };
}

function storeLogin(token: string | undefined, uuid?: string) {
  act(() => {
    setToken(token);
    queryStore.setValue('storage-user-info', uuid ? JSON.stringify({ uuid }) : undefined);
  });
}

beforeAll(async () => {
  broker = await startBroker();
  // The service's own broker client would not run in jsdom; the test publishes its notices.
  service = await startService({ print: () => {} });
  publisher = await connectPublisher(broker);
  setStorageAdapter(queryStore);
  setBaseURL(service.url);
});
beforeEach(() => setBrokerUrl(broker.url));
afterEach(() => localStorage.clear());
afterAll(async () => {
  await publisher?.endAsync();
  await service?.stop();
  await broker?.stop();
});

describe('messages', () => {
  it('syncs for another login\'s "sync_data" only, and drops own, empty, malformed and unknown messages', async () => {
    storeLogin('own-token', 'user-1');
    const { syncData, wire } = await mountSubscriber();
    await waitFor(() => expect(wire.active).toEqual(new Set([topic('user-1'), topic('own-token')])));
    syncData.mockClear();

    const ignored = [
      JSON.stringify({ type: 'sync_data', payload: 'own-token' }),
      '',
      '{"type": "sync_data", ',
      JSON.stringify({ type: '', payload: 'other' }),
      JSON.stringify(null),
      JSON.stringify({ type: 'something_else', payload: 'other' }),
    ];
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    for (const text of ignored) await publisher.publishAsync(topic('user-1'), text);
    // Messages on one topic arrive in order: once this one has synced, all above were handled.
    await publisher.publishAsync(topic('user-1'), JSON.stringify({ type: 'sync_data', payload: 'other-token' }));
    await waitFor(() => expect(syncData).toHaveBeenCalled());
    expect(syncData).toHaveBeenCalledTimes(1);
  });

  it('"data_invalid" invalidates the cached queries whose key begins with the payload', async () => {
    storeLogin('own-token', 'user-1');
    const { queryClient, wire } = await mountSubscriber();
    await waitFor(() => expect(wire.active).toContain(topic('user-1')));
    const userInfoKey = ['/authorize/user/queryUserInfo', 'own-token'];
    const otherKey = ['/authorize/user/loginDevices', 'own-token'];
    queryClient.setQueryData(userInfoKey, { uuid: 'user-1' });
    queryClient.setQueryData(otherKey, []);

    await publisher.publishAsync(topic('user-1'), JSON.stringify({ type: 'data_invalid', payload: '/authorize/user/queryUserInfo' }));
    await waitFor(() => expect(queryClient.getQueryState(userInfoKey)?.isInvalidated).toBe(true));
    expect(queryClient.getQueryState(otherKey)?.isInvalidated).toBe(false);
  });
});

describe('"login_invalid"', () => {
  async function loggedInSubscriber(email: string) {
    const login = await codeLogin(service, email);
    const { uuid } = (await login.get('/authorize/user/queryUserInfo')).data;
    storeLogin(login.token, uuid);
    const subscriber = await mountSubscriber();
    await waitFor(() => expect(subscriber.wire.active).toContain(topic(login.token!)));
    return { login, ...subscriber };
  }

  it('logs out once the service confirms the login has ended', async () => {
    const { login } = await loggedInSubscriber('ended@example.com');
    const token = login.token!;
    await login.post('/authorize/user/logout');
    await publisher.publishAsync(topic(token), JSON.stringify({ type: 'login_invalid', payload: null }));
    // The logout re-renders the subscriber, while the hook is still waiting.
    await act(() => waitFor(() => expect(getToken()).toBeUndefined()));
    expect(queryStore.getValue('storage-user-info')).toBeUndefined();
  });

  it('stays logged in when the service still accepts the token', async () => {
    const { login } = await loggedInSubscriber('still-valid@example.com');
    const check = vi.spyOn(apiClient, 'get');
    await publisher.publishAsync(topic(login.token!), JSON.stringify({ type: 'login_invalid', payload: null }));
    await waitFor(() => expect(check).toHaveBeenCalledWith('/authorize/user/queryUserInfo'));
    await check.mock.results[0].value;
    expect(getToken()).toBe(login.token);
  });
});

describe('subscriptions', () => {
  it('a logout drops both topics; a login subscribes the token first and the user once the record arrives', async () => {
    storeLogin('token-a', 'user-a');
    const { syncData, wire } = await mountSubscriber();
    await waitFor(() => expect(wire.active).toEqual(new Set([topic('user-a'), topic('token-a')])));

    wire.log.length = 0;
    act(() => clearLoginState());
    await waitFor(() => expect(wire.active).toEqual(new Set()));
    expect(wire.log.sort()).toEqual([`unsubscribe ${topic('token-a')}`, `unsubscribe ${topic('user-a')}`]);

    wire.log.length = 0;
    storeLogin('token-b');
    await waitFor(() => expect(wire.active).toEqual(new Set([topic('token-b')])));
    storeLogin('token-b', 'user-b');
    await waitFor(() => expect(wire.active).toEqual(new Set([topic('token-b'), topic('user-b')])));
    expect(wire.log).toEqual([`subscribe ${topic('token-b')}`, `subscribe ${topic('user-b')}`]);

    // The new user's topic really delivers.
    syncData.mockClear();
    await publisher.publishAsync(topic('user-b'), JSON.stringify({ type: 'sync_data', payload: 'elsewhere' }));
    await waitFor(() => expect(syncData).toHaveBeenCalledTimes(1));
  });

  it('after a broker restart it reconnects, subscribes the values current then, and syncs', async () => {
    const own = await startBroker();
    const port = Number(new URL(own.url).port);
    setBrokerUrl(own.url);
    storeLogin('token-a', 'user-a');
    const { syncData, wire } = await mountSubscriber();
    await waitFor(() => expect(wire.active).toEqual(new Set([topic('user-a'), topic('token-a')])));

    await own.stop();
    await waitFor(() => expect(wire.active.size).toBe(0));
    // The account changes while the broker is away.
    storeLogin('token-b', 'user-b');
    syncData.mockClear();
    const restarted = await startBroker({ port });
    try {
      await waitFor(() => expect(syncData).toHaveBeenCalled());
      await waitFor(() => expect(wire.active).toEqual(new Set([topic('user-b'), topic('token-b')])));
      const restartedPublisher = await connectPublisher(restarted);
      syncData.mockClear();
      await restartedPublisher.publishAsync(topic('user-b'), JSON.stringify({ type: 'sync_data', payload: 'elsewhere' }));
      await waitFor(() => expect(syncData).toHaveBeenCalledTimes(1));
      await restartedPublisher.endAsync();
    } finally {
      await restarted.stop();
    }
  });

  it('connects once the local database being opened has been read, and not when unmounted before', async () => {
    reportDatabaseStatus({ state: 'opening', dbName: 'quarn_db' });
    const before = opened.length;
    const mountOne = () =>
      render(
        <QueryClientProvider client={new QueryClient()}>
          <Subscriber syncData={() => {}} />
        </QueryClientProvider>,
      );
    mountOne().unmount();
    mountOne();
    // A frame has been painted, the client library is in memory, every promise has settled: still no
    // connection.
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    await import('./brokerClient');
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(opened.length).toBe(before);
    reportDatabaseStatus({ state: 'stored', dbName: 'quarn_db' });
    // The unmounted one started first and would have connected first.
    await waitFor(() => expect(opened.length).toBe(before + 1));
    expect(databaseAtConnect.at(-1)).toBe('stored');
  });

  it('fetches its client library only once the first frame is on screen, not in the task after its drawing', async () => {
    reportDatabaseStatus({ state: 'stored', dbName: 'quarn_db' });
    await import('./brokerClient');
    const before = opened.length;
    render(
      <QueryClientProvider client={new QueryClient()}>
        <Subscriber syncData={() => {}} />
      </QueryClientProvider>,
    );
    // The frame has been drawn and handed over, but the engine may still be putting it on screen:
    // a library evaluated now would hold the next frame back.
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(opened.length).toBe(before);
    await waitFor(() => expect(opened.length).toBe(before + 1));
  });

  it('makes no connection while no broker address is set', () => {
    setBrokerUrl('');
    const before = opened.length;
    render(
      <QueryClientProvider client={new QueryClient()}>
        <Subscriber syncData={() => {}} />
      </QueryClientProvider>,
    );
    expect(opened.length).toBe(before);
  });
});
