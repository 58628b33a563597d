// What the service tells running clients through the broker: "sync_data" on the user's topic after
// an accepted push (its payload is the pushing login's token, so that client can ignore it) and
// "login_invalid" on a token's topic when that login ends.
import { randomUUID } from 'node:crypto';
import { connectAsync } from 'mqtt';

const topic = (suffix) => `sensor/data/${suffix}`;

/** @param {{ url: string, username: string, password: string }} broker */
export async function connectNotices({ url, username, password }, say) {
  const client = await connectAsync(url, {
    clientId: `devservice-${randomUUID()}`,
    username,
    password,
    connectTimeout: 10_000,
    reconnectPeriod: 1_000,
  });
  const publish = (suffix, type, payload) =>
    client.publishAsync(topic(suffix), JSON.stringify({ type, payload })).catch((error) => {
      say(`[devservice] 消息发布失败: ${error.message}`);
    });
  return {
    loginInvalid: (tokens) => tokens.forEach((token) => publish(token, 'login_invalid', null)),
    syncData: (uuid, token) => publish(uuid, 'sync_data', token),
    close: () => client.endAsync(),
  };
}

/** Without a broker the notices go nowhere. */
export const silentNotices = { loginInvalid() {}, syncData() {}, close: async () => {} };
