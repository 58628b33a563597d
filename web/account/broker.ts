// The page's one broker connection. The service tells running clients through it that a login may
// have ended, that cached server data is stale, or that another client of the user wrote data. The
// client subscribes two topics, one for the user and one for its login token, and never publishes.
import { useQueryClient, type QueryClient } from '@tanstack/react-query';
import { useLatest } from 'ahooks';
import type { MqttClient } from 'mqtt';
import { useEffect, useRef } from 'react';
import { databaseOpened } from '../data';
import { deployment } from '../shell/deployment';
import { apiClient } from './api/apiClient';
import { ApiPaths } from './api/apiPaths';
import { BROKER_TOPIC_PREFIX, BrokerMessageType, parseBrokerMessage, type BrokerMessage } from './brokerMessages';

let brokerUrl: string | undefined;

/** The broker's WebSocket address; while none is set, no connection is made. */
export function setBrokerUrl(url: string): void {
  brokerUrl = url;
}

export interface BrokerSubscriptionOptions {
  /** Makes a new UUID for the connection's client id. */
  clientId: () => string;
  /** Starts a synchronisation of the local database. */
  syncData: () => void;
  /** The stored user's id, nothing while logged out or before the record arrives. */
  userId?: string;
  /** The stored login token, nothing while logged out. */
  token?: string;
}

/** A subscription kept for one value (the user id or the token). */
interface Slot {
  topic?: string;
}

interface Connection {
  client: MqttClient;
  user: Slot;
  token: Slot;
}

/**
 * Moves a slot to the topic of `value`: the old topic is dropped, and a non-empty value is
 * subscribed. While disconnected nothing happens; the next "connect" subscribes the values of then.
 */
function updateSlot(client: MqttClient, slot: Slot, value: string | undefined): void {
  if (!client.connected) return;
  const topic = BROKER_TOPIC_PREFIX + (value ?? '');
  if (slot.topic !== undefined && slot.topic !== topic) {
    client.unsubscribe(slot.topic);
    slot.topic = undefined;
  }
  if (!value) return;
  // Held from the request on, so a change that comes before the acknowledgement still drops it.
  slot.topic = topic;
  client.subscribe(topic, { qos: 0 }, (error) => {
    if (error && slot.topic === topic) slot.topic = undefined;
  });
}

/**
 * Any broker user may publish "login_invalid", so it only prompts a check: an authenticated request
 * whose application status 401 makes the API client log out; any other answer keeps the login.
 */
function confirmLogin(): void {
  apiClient.get(ApiPaths.queryUserInfoPath).catch(() => {});
}

interface MessageContext {
  token?: string;
  syncData: () => void;
  queryClient: QueryClient;
}

function handleMessage(message: BrokerMessage, { token, syncData, queryClient }: MessageContext): void {
  switch (message.type) {
    case BrokerMessageType.LoginInvalid:
      if (token) confirmLogin();
      break;
    case BrokerMessageType.DataInvalid:
      void queryClient.invalidateQueries({ queryKey: [message.payload] });
      break;
    case BrokerMessageType.SyncData:
      // The writer itself already has its changes.
      if (message.payload !== token) syncData();
      break;
  }
}

const nextFrame = () => new Promise<number>((resolve) => requestAnimationFrame(resolve));

/**
 * Settles once what the page shows now is on screen. The first frame's callback runs before that
 * frame is drawn; the engine calls the next one only once it has been shown (WebKit's compositor
 * may take a second to draw a first screen in software), so a long task started in between would
 * hold the screen back.
 */
async function afterShownFrame(): Promise<void> {
  await nextFrame();
  await nextFrame();
  await firstContentfulPaint();
  await new Promise((resolve) => setTimeout(resolve, 0));
}

/** How long the page waits for its first contentful paint: a window kept hidden paints nothing. */
const FIRST_PAINT_WAIT_MS = 3_000;

/**
 * Settles once the engine has reported the page's first contentful paint, which it does after the
 * frame has been shown (a busy compositor shows it after the frame callbacks above have run); at
 * once where the engine reports no paints.
 */
function firstContentfulPaint(): Promise<void> {
  const reported = () => performance.getEntriesByName('first-contentful-paint').length > 0;
  if (typeof PerformanceObserver === 'undefined' || !PerformanceObserver.supportedEntryTypes?.includes('paint') || reported()) {
    return Promise.resolve();
  }
  return new Promise((resolve) => {
    const done = () => {
      observer.disconnect();
      clearTimeout(cap);
      resolve();
    };
    const observer = new PerformanceObserver(() => reported() && done());
    const cap = setTimeout(done, FIRST_PAINT_WAIT_MS);
    observer.observe({ type: 'paint', buffered: true });
  });
}

export function useBrokerSubscription({ clientId, syncData, userId, token }: BrokerSubscriptionOptions): void {
  const queryClient = useQueryClient();
  const latest = useLatest({ syncData, userId, token, queryClient });
  const connection = useRef<Connection | undefined>(undefined);

  useEffect(() => {
    const url = brokerUrl;
    if (!url) return;
    let unmounted = false;
    let current: Connection | undefined;
    // The client library is large and the first screen does without it, so it is fetched once the
    // local database has been read, which every connection's first sync needs anyway, and the screen
    // is on show. Values that change meanwhile are subscribed on "connect", as after any
    // reconnect.
    void databaseOpened()
      .then(afterShownFrame)
      .then(() => import('./brokerClient'))
      .then(
        ({ connect }) => {
          if (unmounted) return;
          const client = connect(url, {
            clientId: `app-client-${clientId()}`,
            username: deployment.broker.username,
            password: deployment.broker.password,
            clean: true,
            connectTimeout: 10_000,
            keepalive: 20,
            reconnectPeriod: 1_000,
            // The "connect" handler below subscribes the current values; the library's own copy of the
            // old topics would bring back a topic of a user or token that changed while disconnected.
            resubscribe: false,
          });
          const opened: Connection = { client, user: {}, token: {} };
          current = opened;
          connection.current = opened;
          client.on('connect', () => {
            updateSlot(client, opened.user, latest.current.userId);
            updateSlot(client, opened.token, latest.current.token);
            // Changes written elsewhere while this client was away were announced to no one.
            latest.current.syncData();
          });
          client.on('message', (_topic, payload) => {
            const message = parseBrokerMessage(payload.toString());
            if (message) handleMessage(message, latest.current);
          });
          // Failures and drops are not reported; the library reconnects every second.
          client.on('error', () => {});
        },
        // Nor is a client library that could not be loaded: the page goes on without the broker.
        () => {},
      );
    return () => {
      unmounted = true;
      connection.current = undefined;
      // A client that is still trying to connect is ended too, or it would retry forever.
      current?.client.end(true);
    };
  }, [clientId, latest]);

  useEffect(() => {
    const current = connection.current;
    if (current) updateSlot(current.client, current.user, userId);
  }, [userId]);

  useEffect(() => {
    const current = connection.current;
    if (current) updateSlot(current.client, current.token, token);
  }, [token]);
}
