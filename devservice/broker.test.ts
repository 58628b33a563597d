// @vitest-environment node
import { randomUUID } from 'node:crypto';
import { connectAsync, type MqttClient } from 'mqtt';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { startBroker } from './mosquitto.mjs';
import { startService } from './server.mjs';
import { codeLogin, deployment } from './testSupport';

let broker: Awaited<ReturnType<typeof startBroker>>;
let service: Awaited<ReturnType<typeof startService>>;
const appClients: MqttClient[] = [];

beforeAll(async () => {
  broker = await startBroker();
  service = await startService({ broker: broker.service, print: () => {} });
});
afterEach(async () => {
  await Promise.all(appClients.splice(0).map((c) => c.endAsync(true)));
});
afterAll(async () => {
  await service?.stop();
  await broker?.stop();
});

/** The app's broker connection, with the credentials of the deployment file. */
async function appBroker(options: { protocolVersion?: 4 | 5 } = {}) {
  const client = await connectAsync(broker.url, {
    clientId: `app-client-${randomUUID()}`,
    username: deployment.broker.username,
    password: deployment.broker.password,
    clean: true,
    reconnectPeriod: 0,
    ...options,
  });
  appClients.push(client);
  return client;
}

function nextMessage(client: MqttClient, topic: string) {
  return new Promise<{ type: string; payload: unknown }>((resolve) => {
    client.on('message', (t, payload) => t === topic && resolve(JSON.parse(payload.toString())));
  });
}

const pullPath = '/writer/sync/pull?last_pulled_at=null&schema_version=1&migration=null&paged=true';

describe('broker notices', () => {
  it('an accepted push tells the account\'s other clients "sync_data" with the pushing token', async () => {
    const desk = await codeLogin(service, 'notified@example.com');
    const { uuid } = (await desk.get('/authorize/user/queryUserInfo')).data;
    const app = await appBroker();
    const topic = `sensor/data/${uuid}`;
    await app.subscribeAsync(topic, { qos: 0 });
    const message = nextMessage(app, topic);

    const { timestamp } = (await desk.get(pullPath)).data;
    const changes = { t_book: { created: [], updated: [{ id: 'b1', status: 0, name: '书', _status: 'created', _changed: '' }], deleted: [] } };
    expect((await desk.post(`/writer/sync/push?last_pulled_at=${timestamp}`, changes)).data).toBe(true);
    expect(await message).toEqual({ type: 'sync_data', payload: desk.token });
  });

  it('a logout tells that login "login_invalid" on its token topic', async () => {
    const client = await codeLogin(service, 'leaving@example.com');
    const app = await appBroker();
    const topic = `sensor/data/${client.token}`;
    await app.subscribeAsync(topic, { qos: 0 });
    const message = nextMessage(app, topic);
    await client.post('/authorize/user/logout');
    expect((await message).type).toBe('login_invalid');
  });
});

describe('broker access', () => {
  it('refuses a publish with the app credentials', async () => {
    const app = await appBroker({ protocolVersion: 5 });
    await expect(app.publishAsync('sensor/data/someone', JSON.stringify({ type: 'sync_data', payload: 'x' }), { qos: 1 })).rejects.toThrow(
      /not authorized/i,
    );
  });

  it('refuses a connection with a wrong password', async () => {
    await expect(
      connectAsync(broker.url, { username: deployment.broker.username, password: 'wrong', reconnectPeriod: 0 }),
    ).rejects.toThrow(/not authorized/i);
  });
});
