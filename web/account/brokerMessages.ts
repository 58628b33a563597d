// The notices the service sends a running client through the broker: UTF-8 JSON text of
// {type, payload}. The client only reads them; it never publishes.

export const BrokerMessageType = {
  /** The login may have ended; confirm with the service before logging out. */
  LoginInvalid: 'login_invalid',
  /** Cached server data is stale; `payload` is the first element of the cache keys to invalidate. */
  DataInvalid: 'data_invalid',
  /** Another client of the same user has written data; `payload` is that client's login token. */
  SyncData: 'sync_data',
} as const;

export interface BrokerMessage {
  /** One of `BrokerMessageType`, or another text the client ignores. */
  type: string;
  payload?: unknown;
}

/** Topic prefix of the user slot ("…" + user id) and the token slot ("…" + login token). */
export const BROKER_TOPIC_PREFIX = 'sensor/data/';

/**
 * Reads a message's payload text. Empty text, a JSON value without a `type`, and text that is not
 * JSON give nothing; a parse error is only logged, so a bad message never ends the connection.
 */
export function parseBrokerMessage(text: string): BrokerMessage | undefined {
  if (!text) return undefined;
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch (error) {
    console.warn('broker message is not JSON', error);
    return undefined;
  }
  if (!parsed || typeof parsed !== 'object') return undefined;
  const { type, payload } = parsed as { type?: unknown; payload?: unknown };
  if (typeof type !== 'string' || type === '') return undefined;
  return { type, payload };
}
