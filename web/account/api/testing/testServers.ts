// The servers a file of client tests talks to, started once for the file: the stand-in service
// (when the file asks for it) and a scripted server for the replies the service never gives. The
// token store is installed as the app root installs it.
import { afterAll, beforeAll } from 'vitest';
import { startService } from '../../../../devservice/server.mjs';
import { queryStore } from '../../../foundation/keyValueStore';
import { setStorageAdapter } from '../../loginState';
import { startScriptedServer } from './scriptedServer';

export interface TestServers {
  service: Awaited<ReturnType<typeof startService>>;
  scripted: Awaited<ReturnType<typeof startScriptedServer>>;
}

/** Registers the file's start and stop; the servers are there once the file's tests run. */
export function startTestServers({ service = false } = {}): TestServers {
  const servers = {} as TestServers;
  beforeAll(async () => {
    setStorageAdapter(queryStore);
    servers.scripted = await startScriptedServer();
    if (service) servers.service = await startService({ print: () => {} });
  });
  afterAll(() => Promise.all([servers.scripted.stop(), service && servers.service.stop()]));
  return servers;
}
