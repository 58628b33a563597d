// The HTTP side of the local service: every reply is HTTP 200 with the envelope
// {status, data, message} (or `aesData` in place of `data`); failures carry another status and a
// Chinese message, and an unknown or missing token on an account path answers status 401.
import { createServer } from 'node:http';
import { Readable } from 'node:stream';
import { Accounts } from './accounts.mjs';
import { loadDeployment } from './config.mjs';
import { corsHeaders, preflightHeaders } from './cors.mjs';
import { encipher } from './envelope.mjs';
import { ServiceError } from './errors.mjs';
import { connectNotices, silentNotices } from './notices.mjs';
import { createRoutes } from './routes.mjs';
import { loadState, saveState } from './state.mjs';
import { SyncStore } from './syncStore.mjs';
import { Uploads } from './uploads.mjs';

const MAX_JSON_BYTES = 256 * 1024 * 1024; // a first push of a large account is one body

async function readJson(req) {
  let size = 0;
  const chunks = [];
  for await (const chunk of req) {
    size += chunk.length;
    if (size > MAX_JSON_BYTES) throw new ServiceError('请求数据过大', 413);
    chunks.push(chunk);
  }
  if (size === 0) return undefined; // unbinding, logout and the like send no body at all
  try {
    return JSON.parse(Buffer.concat(chunks).toString('utf8'));
  } catch {
    throw new ServiceError('请求数据格式错误');
  }
}

function readForm(req) {
  const request = new Request('http://service/', {
    method: 'POST',
    headers: { 'content-type': req.headers['content-type'] ?? '' },
    body: Readable.toWeb(req),
    duplex: 'half',
  });
  return request.formData().catch(() => {
    throw new ServiceError('上传的文件无效');
  });
}

const bearerToken = (header) => header?.replace(/^Bearer /, '') || undefined;

function send(res, status, headers, body) {
  res.writeHead(status, headers);
  res.end(body);
}

function sendJson(res, status, headers, value) {
  send(res, status, { ...headers, 'Content-Type': 'application/json; charset=utf-8' }, JSON.stringify(value));
}

/**
 * Starts the service. Tests pass `port: 0` for a free port and read the codes it printed.
 * @param {{ host?: string, port?: number, deployment?: object, pageSize?: number,
 *   encipher?: 'default' | 'all' | 'none', dataFile?: string,
 *   broker?: { url: string, username: string, password: string }, print?: (line: string) => void }} [options]
 */
export async function startService(options = {}) {
  const {
    host = '127.0.0.1',
    port = 0,
    deployment = loadDeployment(),
    pageSize = Number(process.env.DEVSERVICE_SYNC_PAGE_SIZE) || Infinity,
    encipher: encipherMode = process.env.DEVSERVICE_ENCIPHER || 'default',
    dataFile = process.env.DEVSERVICE_DATA,
    broker,
    print = (line) => console.log(line),
  } = options;

  const lines = [];
  const say = (line) => {
    lines.push(line);
    print(line);
  };
  const saved = loadState(dataFile);
  const accounts = new Accounts(saved.accounts, say);
  const sync = new SyncStore(saved.sync);
  const uploads = new Uploads(saved.uploads);
  const notices = broker ? await connectNotices(broker, say) : silentNotices;
  const settings = { pageSize, checkUpdate: { newVersion: false }, updaterManifest: null, feedback: [] };
  const routes = createRoutes({ accounts, sync, uploads, notices, settings, app: deployment.app });
  const enciphers = (route) => (encipherMode === 'default' ? Boolean(route.enciphered) : encipherMode === 'all');

  async function answer(req, res) {
    const url = new URL(req.url, 'http://service');
    const cors = corsHeaders(req.headers.origin);
    if (req.method === 'OPTIONS') return send(res, 204, { ...cors, ...preflightHeaders });

    // The host's updater reads a plain manifest, not the envelope: 204 means no update.
    if (req.method === 'GET' && url.pathname.startsWith('/basic/version/updaterEndpoint/')) {
      return settings.updaterManifest ? sendJson(res, 200, cors, settings.updaterManifest) : send(res, 204, cors);
    }
    if (req.method === 'GET' && url.pathname.startsWith('/files/')) {
      const file = uploads.find(url.pathname);
      return file ? send(res, 200, { ...cors, 'Content-Type': file.type }, file.body) : send(res, 404, cors);
    }

    const route = routes[`${req.method} ${url.pathname}`];
    if (!route) return sendJson(res, 404, cors, { status: 404, data: null, message: '接口不存在' });

    const headers = { ...cors };
    let reply;
    try {
      const token = bearerToken(req.headers.authorization);
      const user = route.auth ? accounts.authenticate(token) : undefined;
      const body = route.multipart ? await readForm(req) : await readJson(req);
      const origin = `http://${req.headers.host}`;
      const data = (await route.handle({ user, token, body, query: url.searchParams, origin })) ?? null;
      if (route.token) headers.Authorization = `Bearer ${data}`;
      reply = enciphers(route)
        ? { status: 200, data: null, message: 'success', aesData: encipher(data, deployment.envelope) }
        : { status: 200, data, message: 'success' };
      if (req.method === 'POST' && dataFile) saveState(dataFile, { accounts, sync, uploads });
    } catch (error) {
      const failure = error instanceof ServiceError ? error : new ServiceError('服务异常，请稍后再试', 500);
      if (failure !== error) say(`[devservice] ${req.method} ${url.pathname} 出错: ${error.stack}`);
      reply = { status: failure.status, data: null, message: failure.message };
    }
    sendJson(res, 200, headers, reply);
  }

  const server = createServer((req, res) => {
    answer(req, res).catch((error) => {
      say(`[devservice] ${req.method} ${req.url} 出错: ${error.stack}`);
      if (!res.headersSent) send(res, 500, {});
    });
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, resolve);
  });
  const boundPort = server.address().port;

  return {
    url: `http://${host}:${boundPort}`,
    port: boundPort,
    /** Everything the service printed, in order. */
    lines,
    /** The last verification code printed for an address. */
    codeFor(email) {
      const pattern = `验证码 ${email.toLowerCase()}: `;
      const line = lines.findLast((l) => l.includes(pattern));
      return line?.slice(line.indexOf(pattern) + pattern.length);
    },
    /** The feedback bodies received, oldest first. */
    feedback: settings.feedback,
    /** A one-use WeChat code or QQ access token for the social account `unionId`, as the provider would hand it over. */
    socialCode(provider, unionId = `dev-${provider}-user`) {
      return accounts.issueSocialCode(provider, unionId);
    },
    setPageSize(size) {
      settings.pageSize = size;
    },
    setCheckUpdate(result) {
      settings.checkUpdate = result;
    },
    /** A manifest object for the host's updater, or null for "no update" (204). */
    setUpdaterManifest(manifest) {
      settings.updaterManifest = manifest;
    },
    async stop() {
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
      await notices.close();
    },
  };
}
