// The one client of the service's HTTP API. It puts the login token on every request, takes over a
// token a reply hands back, deciphers enciphered payloads, logs out on an application status 401
// (and says that the login ended), and turns every reply into its `data` or one normalised failure.
import axios, { type AxiosRequestConfig, type AxiosResponse } from 'axios';
import { clearLoginState, getToken, setToken } from '../loginState';
import { decipherEnvelope, type PayloadEnvelope } from './envelope';
import { normaliseFailure } from './failure';

/** The JSON body of every reply of the service. */
export interface ApiResponse<T = unknown> {
  /** Application status: 200 success, 401 the login is no longer valid, anything else a failure. */
  status: number;
  data?: T | null;
  message?: string;
  aesData?: PayloadEnvelope;
}

const BEARER = 'Bearer ';

/** The `Authorization` value for a token, or undefined when there is none. */
export function withBearer(token?: string): string | undefined {
  return token ? BEARER + token : undefined;
}

export function stripBearer(value: string): string {
  return value.startsWith(BEARER) ? value.slice(BEARER.length) : value;
}

/** The text value of the first header whose name equals `name` in any letter case. */
export function findHeader(headers: object, name: string): string | undefined {
  const wanted = name.toLowerCase();
  const entry = Object.entries(headers).find(([key]) => key.toLowerCase() === wanted);
  return typeof entry?.[1] === 'string' ? entry[1] : undefined;
}

let baseURL: string | undefined;

/** Sets the API origin for every later request. */
export function setBaseURL(url: string): void {
  baseURL = url;
}

const http = axios.create({
  timeout: 60_000,
  headers: {
    Accept: 'application/json',
    'Content-Type': 'application/json',
    'Access-Control-Allow-Origin': '*',
  },
});

http.interceptors.request.use((config) => {
  config.baseURL = baseURL;
  const authorization = withBearer(getToken());
  if (authorization) config.headers.set('Authorization', authorization);
  else config.headers.delete('Authorization');
  return config;
});

function isApiResponse(body: unknown): body is ApiResponse {
  return typeof body === 'object' && body !== null && !Array.isArray(body);
}

/** The reply that carried a rejected body, for its transport text when the body has no message. */
const replyOfBody = new WeakMap<object, AxiosResponse>();

function transportText(reply: AxiosResponse | undefined): string | undefined {
  if (!reply) return undefined;
  return reply.statusText || `Request failed with status code ${reply.status}`;
}

const loginEndedListeners = new Set<() => void>();

/**
 * Calls `listener` whenever the service ends the login that requests were sent with (its password
 * was changed elsewhere, it was logged out or the account deactivated there); returns the
 * unsubscriber. The writer must learn why the account and its books are gone.
 */
export function onLoginEnded(listener: () => void): () => void {
  loginEndedListeners.add(listener);
  return () => void loginEndedListeners.delete(listener);
}

http.interceptors.response.use((reply: AxiosResponse) => {
  // A reply only speaks for the login it was sent under: once the stored token has changed (a logout,
  // or another login), a late reply neither replaces the new token nor logs it out.
  const sentWith = findHeader(reply.config.headers, 'Authorization');
  const loginUnchanged = getToken() === (sentWith === undefined ? undefined : stripBearer(sentWith));

  const handedOver = findHeader(reply.headers, 'Authorization');
  if (handedOver !== undefined && handedOver !== sentWith && loginUnchanged) setToken(stripBearer(handedOver));

  const body: unknown = reply.data;
  if (!isApiResponse(body)) throw new TypeError('the reply body is not a JSON object');
  if (body.aesData) body.data = decipherEnvelope(body.aesData);

  if (reply.status !== 200) throw reply;
  if (body.status !== 200) {
    if (body.status === 401 && loginUnchanged) {
      clearLoginState();
      if (sentWith !== undefined) for (const listener of [...loginEndedListeners]) listener();
    }
    replyOfBody.set(body, reply);
    throw body;
  }
  return reply;
});

async function send<T>(request: Promise<AxiosResponse<ApiResponse<T>>>): Promise<T | null> {
  try {
    return (await request).data.data ?? null;
  } catch (failure) {
    const reply = typeof failure === 'object' && failure !== null ? replyOfBody.get(failure) : undefined;
    throw normaliseFailure(failure, transportText(reply));
  }
}

/** Resolves with the reply's `data` (null when it has none) or rejects with an `ApiFailure`. */
export const apiClient = {
  get: <T = unknown>(path: string, config?: AxiosRequestConfig) => send<T>(http.get(path, config)),
  post: <T = unknown>(path: string, body?: unknown, config?: AxiosRequestConfig) =>
    send<T>(http.post(path, body, config)),
};
