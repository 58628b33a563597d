// The client runs in jsdom over its XMLHttpRequest transport, so CORS applies as in the page. Real
// flows go to the stand-in service; replies it never gives come from a scripted loopback server.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { waitFor } from '../../foundation/testing/waiting';
import { encipher } from '../../../devservice/envelope.mjs';
import { deviceInfo } from '../../../devservice/testSupport';
import { deployment } from '../../shell/deployment';
import { getToken, setToken } from '../loginState';
import { apiClient, findHeader, setBaseURL, stripBearer, withBearer } from './apiClient';
import { ApiPaths } from './apiPaths';
import { startScriptedServer } from './testing/scriptedServer';
import { startTestServers } from './testing/testServers';

const servers = startTestServers({ service: true });

const consoleMethods = ['log', 'info', 'warn', 'error', 'debug'] as const;
beforeEach(() => {
  servers.scripted.requests.length = 0;
  for (const method of consoleMethods) vi.spyOn(console, method);
});
afterEach(() => {
  // Deciphered payloads and tokens must never be printed.
  for (const method of consoleMethods) expect(console[method]).not.toHaveBeenCalled();
  localStorage.clear();
});

/** The settled outcome of a request: its data, or the failure's `statusText`. */
const settle = (request: Promise<unknown>) =>
  request.then(
    (data) => ({ data }),
    (failure: { statusText: string }) => ({ statusText: failure.statusText }),
  );

describe('header helpers', () => {
  it.each([
    ['abc', 'Bearer abc'],
    ['', undefined],
    [undefined, undefined],
  ])('withBearer(%j) is %j', (token, header) => expect(withBearer(token)).toBe(header));

  it.each([
    ['Bearer abc', 'abc'],
    ['abc', 'abc'],
    ['bearer abc', 'bearer abc'],
    ['Bearer Bearer x', 'Bearer x'],
  ])('stripBearer(%j) is %j', (value, token) => expect(stripBearer(value)).toBe(token));

  it('finds a header in any letter case, first match wins', () => {
    expect(findHeader({ 'content-type': 'a', AUTHORIZATION: 'b', authorization: 'c' }, 'Authorization')).toBe('b');
    expect(findHeader({ 'content-type': 'a' }, 'Authorization')).toBeUndefined();
  });
});

describe('with the stand-in service', () => {
  beforeEach(() => setBaseURL(servers.service.url));

  async function logIn(email: string) {
    await apiClient.post(ApiPaths.loginSendCodePath, { account: email });
    return apiClient.post<string>(ApiPaths.loginByCodePath, { account: email, code: servers.service.codeFor(email), deviceInfo });
  }

  it('takes over the token a login reply hands back and deciphers the user record', async () => {
    const token = await logIn('client@example.com');
    expect(getToken()).toBe(token);
    await apiClient.post(ApiPaths.updateUserInfoPath, { nickName: '青山', intro: '写“长篇”小说' });
    expect(await apiClient.get(ApiPaths.queryUserInfoPath)).toMatchObject({
      email: 'client@example.com',
      nickName: '青山',
      intro: '写“长篇”小说',
    });
  });

  it('rejects an application failure with its message and keeps the login', async () => {
    const token = await logIn('failure@example.com');
    const failure = await apiClient
      .post(ApiPaths.bindInviterIdPath, { inviterId: 'not-a-number' })
      .catch((error: unknown) => error);
    expect(failure).toMatchObject({ status: expect.any(Number), statusText: expect.stringMatching(/[\u4e00-\u9fff]/) });
    expect(failure).toHaveProperty('statusText', (failure as { message: string }).message);
    expect(getToken()).toBe(token);
  });

  it('logs out on an application status 401', async () => {
    setToken('revoked');
    localStorage.setItem('ambit\\storage-user-info', '{"uuid":"u-1"}');
    expect(await settle(apiClient.get(ApiPaths.queryUserInfoPath))).toEqual({ statusText: '登录已失效，请重新登录' });
    expect(getToken()).toBeUndefined();
    expect(localStorage.getItem('ambit\\storage-user-info')).toBe('');
  });
});

describe('reply handling', () => {
  beforeEach(() => {
    setBaseURL(servers.scripted.url);
    setToken('stored');
  });

  const envelope = encipher({ 书名: '砚边集' }, deployment.envelope);

  it.each([
    ['app 200 without data', { body: { status: 200 } }, { data: null }, 'stored'],
    ['app 200 with null data', { body: { status: 200, data: null } }, { data: null }, 'stored'],
    ['data and aesData', { body: { status: 200, data: 'plain', aesData: envelope } }, { data: { 书名: '砚边集' } }, 'stored'],
    ['HTTP 201', { status: 201, body: { status: 200, data: 1 } }, { statusText: 'Created' }, 'stored'],
    ['HTTP 401', { status: 401, body: { status: 401 } }, { statusText: 'Request failed with status code 401' }, 'stored'],
    ['app 500 "x"', { body: { status: 500, message: 'x' } }, { statusText: 'x' }, 'stored'],
    ['app 500 without a message', { body: { status: 500 } }, { statusText: 'OK' }, 'stored'],
    ['app 401', { body: { status: 401, message: '请重新登录' } }, { statusText: '请重新登录' }, undefined],
    ['a body that is not an object', { body: 'oops' }, { statusText: 'the reply body is not a JSON object' }, 'stored'],
    [
      'an envelope that does not decipher',
      { body: { status: 200, aesData: { ...envelope, key: '0'.repeat(32) } } },
      { statusText: expect.any(String) },
      'stored',
    ],
  ])('%s', async (_name, reply, outcome, tokenAfter) => {
    servers.scripted.reply(reply);
    expect(await settle(apiClient.get('/any'))).toEqual(outcome);
    expect(getToken()).toBe(tokenAfter);
  });

  it('rejects a network failure with the transport message', async () => {
    const closed = await startScriptedServer();
    await closed.stop();
    setBaseURL(closed.url);
    expect(await settle(apiClient.get('/any'))).toEqual({ statusText: 'Network Error' });
  });

  it('reads the base URL anew for every request', async () => {
    const other = await startScriptedServer();
    other.reply({ body: { status: 200, data: 'other' } });
    servers.scripted.reply({ body: { status: 200, data: 'first' } });
    expect(await apiClient.get('/a')).toBe('first');
    setBaseURL(other.url);
    expect(await apiClient.get('/a')).toBe('other');
    await other.stop();
  });
});

describe('what a request sends', () => {
  beforeEach(() => setBaseURL(servers.scripted.url));

  it('sends the default headers, the bearer token and the JSON body unchanged', async () => {
    setToken('t-1');
    await apiClient.post('/p?x=1', { 章节: '第一章', n: 1 });
    expect(servers.scripted.requests[0]).toMatchObject({
      method: 'POST',
      url: '/p?x=1',
      body: '{"章节":"第一章","n":1}',
      headers: {
        accept: 'application/json',
        'content-type': 'application/json',
        'access-control-allow-origin': '*',
        authorization: 'Bearer t-1',
      },
    });
  });

  it.each([
    ['no token', undefined],
    ['an empty token', ''],
  ])('with %s sends no Authorization header at all, even if the caller gave one', async (_name, token) => {
    setToken(token);
    await apiClient.get('/g', { headers: { Authorization: 'Bearer forged' } });
    expect(servers.scripted.requests[0].headers).not.toHaveProperty('authorization');
  });

  it('sends a POST without a body when none is given', async () => {
    await apiClient.post('/p');
    expect(servers.scripted.requests[0]).toMatchObject({ method: 'POST', body: '' });
  });
});

describe('token hand-over', () => {
  beforeEach(() => {
    setBaseURL(servers.scripted.url);
    setToken('old');
  });

  it.each([
    ['"Bearer new" on success', { headers: { Authorization: 'Bearer new' }, body: { status: 200 } }, 'new'],
    ['"new" without the prefix', { headers: { Authorization: 'new' }, body: { status: 200 } }, 'new'],
    ['a lower-case header name', { headers: { authorization: 'Bearer new' }, body: { status: 200 } }, 'new'],
    ['an application failure', { headers: { Authorization: 'Bearer new' }, body: { status: 500, message: 'x' } }, 'new'],
    ['the token the request carried', { headers: { Authorization: 'Bearer old' }, body: { status: 200 } }, 'old'],
    ['an HTTP failure', { status: 500, headers: { Authorization: 'Bearer new' }, body: { status: 200 } }, 'old'],
  ])('%s leaves the token %j', async (_name, reply, tokenAfter) => {
    servers.scripted.reply(reply);
    await apiClient.get('/any').catch(() => {});
    expect(getToken()).toBe(tokenAfter);
  });

  it('stores the token handed to a request sent without one', async () => {
    setToken(undefined);
    servers.scripted.reply({ headers: { Authorization: 'Bearer fresh' }, body: { status: 200, data: 'fresh' } });
    await apiClient.post('/login', { account: 'a' });
    expect(getToken()).toBe('fresh');
  });

  /** Sends a request, changes the stored token while its reply is held back, then releases it. */
  async function replyAfterTokenChange(reply: object, tokenMeanwhile: string | undefined) {
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    servers.scripted.reply(async () => (await held, reply));
    const request = apiClient.get('/slow').catch(() => {});
    await waitFor(() => expect(servers.scripted.requests).toHaveLength(1));
    setToken(tokenMeanwhile);
    release();
    await request;
  }

  it.each([
    ['hand-over after a logout', { headers: { Authorization: 'Bearer late' }, body: { status: 200 } }, undefined],
    ['hand-over after another login', { headers: { Authorization: 'Bearer late' }, body: { status: 200 } }, 'newer'],
    ['application 401 after another login', { body: { status: 401, message: '请重新登录' } }, 'newer'],
  ])('a late %s changes nothing', async (_name, reply, tokenMeanwhile) => {
    await replyAfterTokenChange(reply, tokenMeanwhile);
    expect(getToken()).toBe(tokenMeanwhile);
  });
});
