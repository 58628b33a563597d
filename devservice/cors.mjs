// The desktop page's origin and loopback pages (browser tests, a dev server) may call the service.
// The client reads a handed-over token from the reply's `Authorization` header, so it is exposed.
const appOrigin = 'app://localhost';
const loopback = /^http:\/\/(127\.0\.0\.1|localhost|\[::1\])(:\d+)?$/;

export function corsHeaders(origin) {
  if (!origin || !(origin === appOrigin || loopback.test(origin))) return {};
  return {
    'Access-Control-Allow-Origin': origin,
    'Access-Control-Expose-Headers': 'Authorization',
    Vary: 'Origin',
  };
}

export const preflightHeaders = {
  'Access-Control-Allow-Methods': 'GET, POST, OPTIONS',
  // The client also sends `Access-Control-Allow-Origin` as a request header on every call.
  'Access-Control-Allow-Headers': 'Accept, Authorization, Content-Type, Access-Control-Allow-Origin',
  'Access-Control-Max-Age': '600',
};
