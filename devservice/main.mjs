// `make run`: starts mosquitto and the service on the deployment's addresses. With a command after
// the script's name, runs that command once both are up and stops them when it ends (passing on
// its exit status); without one, runs until interrupted.
//
//   node devservice/main.mjs [command args...]
//
// Environment: DEPLOYMENT_CONFIG (deployment file), DEVSERVICE_DATA (JSON file that keeps the
// data across restarts), DEVSERVICE_SYNC_PAGE_SIZE (records per pull), DEVSERVICE_ENCIPHER
// ("default", "all" or "none": which replies travel as `aesData`).
import { spawn } from 'node:child_process';
import { loadDeployment } from './config.mjs';
import { startBroker } from './mosquitto.mjs';
import { startService } from './server.mjs';

const deployment = loadDeployment();
const api = new URL(deployment.apiBaseUrl);
const broker = await startBroker({ port: Number(new URL(deployment.brokerUrl).port), deployment });
let service;
try {
  service = await startService({ host: api.hostname, port: Number(api.port), deployment, broker: broker.service });
} catch (error) {
  await broker.stop();
  throw error;
}
console.log(`[devservice] 服务 ${service.url}，消息 ${broker.url}`);

let stopping;
const stop = (code) => {
  stopping ??= Promise.all([service.stop(), broker.stop()]).finally(() => process.exit(code));
  return stopping;
};
process.on('SIGINT', () => stop(130));
process.on('SIGTERM', () => stop(143));

const [command, ...args] = process.argv.slice(2);
if (command) {
  const child = spawn(command, args, { stdio: 'inherit' });
  child.on('error', (error) => {
    console.error(`[devservice] ${command}: ${error.message}`);
    stop(1);
  });
  child.on('exit', (code, signal) => stop(code ?? (signal ? 1 : 0)));
}
