// A private mosquitto for tests and `make run`: one WebSocket listener on loopback, no anonymous
// clients, a password file and an ACL under which the app's clients may only read the notice
// topics and the service may only write them. The service's own password is made up at each
// start, so no second broker secret exists anywhere but in this run's temporary folder.
import { spawn } from 'node:child_process';
import { pbkdf2Sync, randomBytes } from 'node:crypto';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { createConnection, createServer } from 'node:net';
import { tmpdir, userInfo } from 'node:os';
import { join } from 'node:path';
import { loadDeployment } from './config.mjs';

const host = '127.0.0.1';
const serviceUser = 'devservice';
const readyTimeoutMs = 10_000;

/** An entry of mosquitto's password file, in its PBKDF2-SHA512 form ("$7$"). */
function passwordEntry(username, password) {
  const iterations = 101;
  const salt = randomBytes(12);
  const hash = pbkdf2Sync(password, salt, iterations, 64, 'sha512');
  return `${username}:$7$${iterations}$${salt.toString('base64')}$${hash.toString('base64')}\n`;
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, host, () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const accepts = (port) =>
  new Promise((resolve) => {
    const socket = createConnection({ host, port }, () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('error', () => resolve(false));
  });

/**
 * Starts mosquitto in a temporary folder.
 * @param {{ port?: number, deployment?: object }} [options] port 0 (the default) picks a free one
 * @returns {Promise<{ url: string, service: { url: string, username: string, password: string }, stop(): Promise<void> }>}
 */
export async function startBroker({ port = 0, deployment = loadDeployment() } = {}) {
  const wsPort = port || (await freePort());
  const folder = await mkdtemp(join(tmpdir(), 'devservice-mosquitto-'));
  const app = deployment.broker;
  const service = { username: serviceUser, password: randomBytes(24).toString('base64url') };
  const files = {
    passwords: join(folder, 'passwords'),
    acl: join(folder, 'acl'),
    config: join(folder, 'mosquitto.conf'),
  };
  await writeFile(files.passwords, passwordEntry(app.username, app.password) + passwordEntry(service.username, service.password), { mode: 0o600 });
  await writeFile(
    files.acl,
    [`user ${app.username}`, 'topic read sensor/data/#', '', `user ${service.username}`, 'topic write sensor/data/#', ''].join('\n'),
    { mode: 0o600 },
  );
  await writeFile(
    files.config,
    [
      'per_listener_settings false',
      'allow_anonymous false',
      `password_file ${files.passwords}`,
      `acl_file ${files.acl}`,
      'persistence false',
      // Topics carry login tokens: log only problems, never subscriptions or publishes.
      'log_dest stderr',
      'log_type error',
      'log_type warning',
      // Run as whoever started us (as root, mosquitto would switch to its own user and lose the files).
      `user ${userInfo().username}`,
      // This mosquitto refuses to start with WebSocket listeners alone; a Unix socket in the
      // private folder satisfies it without taking another port.
      `listener 0 ${join(folder, 'socket')}`,
      `listener ${wsPort} ${host}`,
      'protocol websockets',
      '',
    ].join('\n'),
    { mode: 0o600 },
  );

  const child = spawn('mosquitto', ['-c', files.config], { stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (chunk) => (stderr += chunk));
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const cleanUp = () => rm(folder, { recursive: true, force: true });

  const deadline = Date.now() + readyTimeoutMs;
  while (!(await accepts(wsPort))) {
    if (child.exitCode !== null || Date.now() > deadline) {
      child.kill();
      await exited;
      await cleanUp();
      throw new Error(`mosquitto did not start on port ${wsPort}: ${stderr.trim()}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }

  const url = `ws://${host}:${wsPort}/mqtt`;
  return {
    url,
    service: { url, ...service },
    async stop() {
      if (child.exitCode === null) child.kill();
      await exited;
      await cleanUp();
    },
  };
}
