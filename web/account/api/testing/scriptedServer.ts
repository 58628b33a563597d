// A loopback HTTP server whose replies a test scripts, for replies the stand-in service never gives
// (other HTTP statuses, odd header spellings, held-back replies). It records what each request sent
// and answers the page's CORS checks the way the stand-in does.
import { createServer, type IncomingHttpHeaders } from 'node:http';
import type { AddressInfo } from 'node:net';
import { corsHeaders, preflightHeaders } from '../../../../devservice/cors.mjs';

export interface ScriptedReply {
  status?: number;
  headers?: Record<string, string>;
  /** Sent as JSON text unless it is a string. */
  body?: unknown;
}

export interface RecordedRequest {
  method: string;
  url: string;
  headers: IncomingHttpHeaders;
  body: string;
}

type Script = (request: RecordedRequest) => ScriptedReply | Promise<ScriptedReply>;

export async function startScriptedServer() {
  const requests: RecordedRequest[] = [];
  let script: Script = () => ({ body: { status: 200 } });

  const server = createServer(async (req, res) => {
    const cors = corsHeaders(req.headers.origin);
    if (req.method === 'OPTIONS') {
      res.writeHead(204, { ...cors, ...preflightHeaders }).end();
      return;
    }
    const chunks: Buffer[] = [];
    for await (const chunk of req) chunks.push(chunk as Buffer);
    const request = { method: req.method!, url: req.url!, headers: req.headers, body: Buffer.concat(chunks).toString() };
    requests.push(request);
    const { status = 200, headers = {}, body } = await script(request);
    const text = typeof body === 'string' ? body : JSON.stringify(body);
    res.writeHead(status, { ...cors, 'Content-Type': 'application/json', ...headers });
    res.end(text);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));

  return {
    url: `http://127.0.0.1:${(server.address() as AddressInfo).port}`,
    requests,
    /** Answers every later request through `next`. */
    reply(next: Script | ScriptedReply) {
      script = typeof next === 'function' ? next : () => next;
    },
    stop: () => new Promise<void>((resolve) => server.close(() => resolve())),
  };
}
