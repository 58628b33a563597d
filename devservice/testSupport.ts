// Test helpers that talk to the service the way the app does: from the app origin, with the
// bearer token, taking over a token the reply hands back, deciphering `aesData` with crypto-js.
import CryptoJS from 'crypto-js';
import { expect } from 'vitest';
import { loadDeployment } from './config.mjs';

export const deployment = loadDeployment();
export const appOrigin = 'app://localhost';
export const deviceInfo = { name: 'test-pc', bundleId: 'com.yanzhou.writer', platform: 'linux', brand: 'x86_64', version: '1.1.1' };

type Pairs = number[][];
type Envelope = { ciphertext: string; key: string; iv: string };

function permute(text: string, pairs: Pairs) {
  const chars = text.split('');
  for (const [a, b] of pairs) [chars[a], chars[b]] = [chars[b], chars[a]];
  return chars.join('');
}

export function decipher({ ciphertext, key, iv }: Envelope, permutations: { keyPermutation: Pairs; ivPermutation: Pairs }) {
  const plain = CryptoJS.AES.decrypt(
    CryptoJS.lib.CipherParams.create({ ciphertext: CryptoJS.enc.Hex.parse(ciphertext) }),
    CryptoJS.enc.Hex.parse(permute(key, permutations.keyPermutation)),
    { iv: CryptoJS.enc.Hex.parse(permute(iv, permutations.ivPermutation)), mode: CryptoJS.mode.CBC, padding: CryptoJS.pad.Pkcs7 },
  );
  return JSON.parse(plain.toString(CryptoJS.enc.Utf8));
}

export type Reply = { status: number; data: any; message?: string; enciphered: boolean; headers: Headers };

/** One login's view of the service; `token` follows logins and hand-overs like the app's store. */
export function appClient(baseUrl: string) {
  const client = {
    token: undefined as string | undefined,
    async request(method: 'GET' | 'POST', path: string, body?: unknown): Promise<Reply> {
      const headers: Record<string, string> = { Origin: appOrigin, Accept: 'application/json', 'Content-Type': 'application/json' };
      if (client.token) headers.Authorization = `Bearer ${client.token}`;
      const response = await fetch(baseUrl + path, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
      expect(response.status).toBe(200);
      const handedOver = response.headers.get('authorization');
      if (handedOver) client.token = handedOver.replace(/^Bearer /, '');
      const json = await response.json();
      const enciphered = Boolean(json.aesData);
      const data = enciphered ? decipher(json.aesData, deployment.envelope) : json.data;
      return { status: json.status, data, message: json.message, enciphered, headers: response.headers };
    },
    get: (path: string) => client.request('GET', path),
    post: (path: string, body?: unknown) => client.request('POST', path, body),
  };
  return client;
}

type Service = { url: string; codeFor(email: string): string | undefined };

/** Logs in (registering on first use) with a code the service printed. */
export async function codeLogin(service: Service, email: string) {
  const client = appClient(service.url);
  expect((await client.post('/authorize/login/sendCode', { account: email })).status).toBe(200);
  const reply = await client.post('/authorize/login/loginByCode', { account: email, code: service.codeFor(email), deviceInfo });
  expect(reply.status).toBe(200);
  return client;
}
