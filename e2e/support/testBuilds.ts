// Test pages, and the host programs that serve them, are built once per run by the run's main
// process, one build at a time. Test files run side by side and several use the same page: two
// builds into one folder, or two CMake builds in one build tree, would spoil each other, and a
// program rebuilt while another file starts it would not start.
//
// The run's global setup serves the builds on loopback; a test file asks with `buildTestPage` or
// `buildTestProgram` and waits until what it asked for is built.
import { execFile } from 'node:child_process';
import { createServer, request } from 'node:http';
import type { AddressInfo } from 'node:net';
import { availableParallelism } from 'node:os';
import { promisify } from 'node:util';
import { build, type InlineConfig } from 'vite';
import { inject } from 'vitest';
import type { TestProject } from 'vitest/node';
import { repoRoot } from './paths.ts';
import { harness, type Harness } from './testPage.ts';

declare module 'vitest' {
  export interface ProvidedContext {
    /** Where the run's main process takes build requests. */
    testBuilds: string;
  }
}

type Wanted = { page: Harness['source'] } | { program: string };

/** Builds what is wanted, in the main process. */
function buildNow(wanted: Wanted): Promise<unknown> {
  if ('page' in wanted) {
    const { name, dir, entry } = wanted.page;
    return build({ ...(harness(name, dir, entry).config as InlineConfig), configFile: false });
  }
  const args = ['--build', '.build/host', '--target', wanted.program, '--parallel', String(availableParallelism())];
  return promisify(execFile)('cmake', args, { cwd: repoRoot, maxBuffer: 64 << 20 });
}

export default async function serveTestBuilds(project: TestProject) {
  const builds = new Map<string, Promise<unknown>>();
  let last: Promise<unknown> = Promise.resolve();
  const buildOnce = (wanted: Wanted) => {
    const key = JSON.stringify(wanted);
    if (!builds.has(key)) {
      const built = last.then(() => buildNow(wanted));
      last = built.catch(() => {});
      builds.set(key, built);
    }
    return builds.get(key)!;
  };
  const server = createServer((req, res) => {
    let body = '';
    req.on('data', (chunk) => (body += chunk));
    req.on('end', () =>
      buildOnce(JSON.parse(body)).then(
        () => res.end(),
        (error: unknown) => res.writeHead(500).end(String(error)),
      ),
    );
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  project.provide('testBuilds', `http://127.0.0.1:${(server.address() as AddressInfo).port}/`);
  return () => new Promise<void>((resolve) => server.close(() => resolve()));
}

// A build may take minutes on a busy machine: node:http sets no deadline of its own, unlike fetch.
function ask(wanted: Wanted): Promise<void> {
  return new Promise((resolve, reject) => {
    const asking = request(inject('testBuilds'), { method: 'POST' }, (response) => {
      let said = '';
      response.on('data', (chunk) => (said += chunk));
      response.on('end', () => (response.statusCode === 200 ? resolve() : reject(new Error(said))));
    });
    asking.on('error', reject);
    asking.end(JSON.stringify(wanted));
  });
}

/** Builds the test page into its folder (`outDir`), once in the run. */
export function buildTestPage(page: Harness): Promise<void> {
  return ask({ page: page.source });
}

/** Builds the test page, then the CMake target `program` that serves it from its asset table, once in the run. */
export async function buildTestProgram(page: Harness, program: string): Promise<void> {
  await buildTestPage(page);
  await ask({ program });
}
