// @vitest-environment node
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startService } from './server.mjs';
import { appClient, appOrigin, codeLogin, deviceInfo } from './testSupport';

const quiet = () => {};
let folder: string;
let dataFile: string;
let service: Awaited<ReturnType<typeof startService>>;

beforeAll(async () => {
  folder = await mkdtemp(join(tmpdir(), 'devservice-test-'));
  dataFile = join(folder, 'data.json');
  service = await startService({ dataFile, print: quiet });
});
afterAll(async () => {
  await service.stop();
  await rm(folder, { recursive: true, force: true });
});

/** Code login, then a password set through the security code, as the account screens do. */
async function accountWithPassword(email: string, password: string) {
  const client = await codeLogin(service, email);
  await client.post('/authorize/user/sendUpdatePasswordCode', { account: email });
  const reply = await client.post('/authorize/user/updatePassword', { code: service.codeFor(email), password });
  expect(reply.status).toBe(200);
  return client;
}

describe('login', () => {
  it('registers an unknown address on code login and hands the token over in a header the page may read', async () => {
    const client = appClient(service.url);
    await client.post('/authorize/login/sendCode', { account: 'New@Example.com' });
    expect(service.lines.at(-1)).toMatch(/^\[devservice\] 验证码 new@example\.com: \d{6}$/);

    const response = await fetch(`${service.url}/authorize/login/loginByCode`, {
      method: 'POST',
      headers: { Origin: appOrigin, 'Content-Type': 'application/json' },
      body: JSON.stringify({ account: 'new@example.com', code: service.codeFor('new@example.com'), deviceInfo }),
    });
    const body = await response.json();
    expect(body.status).toBe(200);
    expect(response.headers.get('authorization')).toBe(`Bearer ${body.data}`);
    expect(response.headers.get('access-control-allow-origin')).toBe(appOrigin);
    expect(response.headers.get('access-control-expose-headers')).toMatch(/\bAuthorization\b/);

    client.token = body.data;
    const info = await client.get('/authorize/user/queryUserInfo');
    expect(info).toMatchObject({ status: 200, enciphered: true });
    expect(info.data).toMatchObject({ email: 'new@example.com', uuid: expect.any(String), cornetId: expect.any(Number) });
    expect(info.data).not.toHaveProperty('passwordHash');
  });

  it('logs in by password with the e-mail or the account number, and refuses wrong ones', async () => {
    const owner = await accountWithPassword('writer@example.com', 'Secret123');
    // The password change ended that login.
    expect((await owner.get('/authorize/user/queryUserInfo')).status).toBe(401);

    const byEmail = appClient(service.url);
    const login = await byEmail.post('/authorize/login/loginByPassword', { account: 'writer@example.com', password: 'Secret123', deviceInfo });
    expect(login.status).toBe(200);
    const { cornetId } = (await byEmail.get('/authorize/user/queryUserInfo')).data;

    const byNumber = appClient(service.url);
    expect((await byNumber.post('/authorize/login/loginByPassword', { account: String(cornetId), password: 'Secret123', deviceInfo })).status).toBe(200);
    expect(byNumber.token).not.toBe(byEmail.token);

    const wrong = await appClient(service.url).post('/authorize/login/loginByPassword', { account: 'writer@example.com', password: 'Secret124', deviceInfo });
    expect(wrong.status).not.toBe(200);
    expect(wrong.message).toMatch(/[\u4e00-\u9fff]/);

    const devices = (await byNumber.get('/authorize/user/loginDevices')).data;
    expect(devices).toHaveLength(2);
    expect(devices[0]).toMatchObject({ deviceInfo, loginTime: expect.any(String) });
  });

  it.each([
    ['WeChat', 'wx', '/authorize/login/loginByWX', (appId: string, code: string) => ({ appId, code, platform: 'web' })],
    ['QQ', 'qq', '/authorize/login/loginByQQ', (appId: string, accessToken: string) => ({ appId, accessToken })],
  ] as const)('logs in by a %s code it issued, once, for the same account each time', async (_, provider, path, body) => {
    const appId = provider === 'wx' ? 'wx0000000000000000' : '100000000';
    const first = appClient(service.url);
    const code = service.socialCode(provider, `union-${provider}`);
    expect((await first.post(path, { ...body(appId, code), deviceInfo })).status).toBe(200);
    const { uuid } = (await first.get('/authorize/user/queryUserInfo')).data;

    expect((await appClient(service.url).post(path, { ...body(appId, code), deviceInfo })).status).not.toBe(200);
    expect((await appClient(service.url).post(path, { ...body('other-app', service.socialCode(provider, `union-${provider}`)), deviceInfo })).status).not.toBe(200);
    const again = appClient(service.url);
    expect((await again.post(path, { ...body(appId, service.socialCode(provider, `union-${provider}`)), deviceInfo })).status).toBe(200);
    expect((await again.get('/authorize/user/queryUserInfo')).data.uuid).toBe(uuid);
  });

  it('accepts a code once, and only for its own address', async () => {
    const client = appClient(service.url);
    await client.post('/authorize/login/sendCode', { account: 'once@example.com' });
    const code = service.codeFor('once@example.com');
    expect((await client.post('/authorize/login/loginByCode', { account: 'other@example.com', code, deviceInfo })).status).not.toBe(200);
    expect((await client.post('/authorize/login/loginByCode', { account: 'once@example.com', code, deviceInfo })).status).toBe(200);
    expect((await client.post('/authorize/login/loginByCode', { account: 'once@example.com', code, deviceInfo })).status).not.toBe(200);
  });

  it('keeps accounts across a restart with the data file, with no password or token in clear', async () => {
    const client = await accountWithPassword('kept@example.com', 'Kept12345');
    await client.post('/authorize/login/loginByPassword', { account: 'kept@example.com', password: 'Kept12345', deviceInfo });
    const saved = await readFile(dataFile, 'utf8');
    expect(saved).not.toContain('Kept12345');
    expect(saved).not.toContain(client.token);
    expect(service.lines.join('\n')).not.toContain(client.token);

    const restarted = await startService({ dataFile, print: quiet });
    try {
      const again = appClient(restarted.url);
      again.token = client.token;
      expect((await again.get('/authorize/user/queryUserInfo')).data.email).toBe('kept@example.com');
      const login = await appClient(restarted.url).post('/authorize/login/loginByPassword', { account: 'kept@example.com', password: 'Kept12345', deviceInfo });
      expect(login.status).toBe(200);
    } finally {
      await restarted.stop();
    }
  });
});

describe('authenticated paths', () => {
  it.each([
    ['no token', undefined],
    ['an unknown token', 'not-a-token'],
  ])('answer application status 401 with %s', async (_, token) => {
    const client = appClient(service.url);
    client.token = token;
    for (const [method, path] of [
      ['GET', '/authorize/user/queryUserInfo'],
      ['GET', '/writer/sync/pull?last_pulled_at=null&schema_version=1&migration=null&paged=true'],
      ['POST', '/writer/sync/push?last_pulled_at=1'],
      ['POST', '/authorize/user/logout'],
    ] as const) {
      const reply = await client.request(method, path);
      expect(reply.status, path).toBe(401);
      expect(reply.message).toBeTruthy();
    }
  });

  it('answer 401 once the login has logged out', async () => {
    const client = await codeLogin(service, 'leaving@example.com');
    expect((await client.post('/authorize/user/logout')).status).toBe(200);
    expect((await client.get('/authorize/user/queryUserInfo')).status).toBe(401);
  });
});

describe('profile and bindings', () => {
  it('updates the fields sent and binds a new address with codes to the old and the new one', async () => {
    const client = await codeLogin(service, 'profile@example.com');
    await client.post('/authorize/user/updateUserInfo', { nickName: '墨客', gender: 1 });
    await client.post('/authorize/user/sendUpdateEmailCode', { account: 'profile@example.com' });
    const code = service.codeFor('profile@example.com');
    await client.post('/authorize/user/sendBindEmailCode', { account: 'moved@example.com' });
    const bound = await client.post('/authorize/user/bindEmail', { code, bindEmail: 'moved@example.com', bindCode: service.codeFor('moved@example.com') });
    expect(bound.status).toBe(200);
    expect((await client.get('/authorize/user/queryUserInfo')).data).toMatchObject({ nickName: '墨客', gender: 1, age: 99, email: 'moved@example.com' });
  });

  it('stores an uploaded picture and serves it at the returned address', async () => {
    const client = await codeLogin(service, 'avatar@example.com');
    const picture = new Uint8Array([0xff, 0xd8, 0xff, 0xe0, 1, 2, 3]);
    const form = new FormData();
    form.append('file', new Blob([picture], { type: 'image/jpeg' }), `${Date.now()}.jpg`);
    form.append('folder', 'avatar');
    const response = await fetch(`${service.url}/basic/upload/file`, {
      method: 'POST',
      headers: { Origin: appOrigin, Authorization: `Bearer ${client.token}` },
      body: form,
    });
    const { status, data: address } = await response.json();
    expect(status).toBe(200);
    const served = await fetch(address);
    expect(served.headers.get('content-type')).toBe('image/jpeg');
    expect(new Uint8Array(await served.arrayBuffer())).toEqual(picture);
  });
});

describe('cross-origin requests', () => {
  it.each([
    [appOrigin, true],
    ['http://127.0.0.1:5173', true],
    ['http://localhost:4000', true],
    ['https://example.com', false],
  ])('a preflight from %s is allowed: %s', async (origin, allowed) => {
    const response = await fetch(`${service.url}/authorize/user/queryUserInfo`, {
      method: 'OPTIONS',
      headers: { Origin: origin, 'Access-Control-Request-Method': 'GET', 'Access-Control-Request-Headers': 'authorization,access-control-allow-origin' },
    });
    expect(response.status).toBe(204);
    expect(response.headers.get('access-control-allow-origin')).toBe(allowed ? origin : null);
    expect(response.headers.get('access-control-allow-headers')).toMatch(/Authorization.*Access-Control-Allow-Origin/);
  });
});

describe('updates', () => {
  it('report no new version and no update manifest by default', async () => {
    expect((await appClient(service.url).post('/basic/version/checkUpdate', deviceInfo)).data).toEqual({ newVersion: false });
    const manifest = await fetch(`${service.url}/basic/version/updaterEndpoint/com.yanzhou.writer/linux/x86_64`);
    expect(manifest.status).toBe(204);
  });

  it('answer what a test sets', async () => {
    const release = { newVersion: true, message: '修复若干问题', downloadUrl: 'http://127.0.0.1/pkg', forceUpdate: false };
    const manifest = { version: '1.2.0', url: 'http://127.0.0.1/pkg', signature: 'sig' };
    service.setCheckUpdate(release);
    service.setUpdaterManifest(manifest);
    try {
      expect((await appClient(service.url).post('/basic/version/checkUpdate', deviceInfo)).data).toEqual(release);
      const response = await fetch(`${service.url}/basic/version/updaterEndpoint/com.yanzhou.writer/linux/x86_64`);
      expect(await response.json()).toEqual(manifest);
    } finally {
      service.setCheckUpdate({ newVersion: false });
      service.setUpdaterManifest(null);
    }
  });
});
