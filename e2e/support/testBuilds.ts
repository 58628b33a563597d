// Test pages, and the host programs that serve them, are built once per run. Test files run side
// by side and several use the same page: two builds into one folder, or two CMake builds in one
// build tree, would spoil each other, and a program rebuilt while another file starts it would not
// start.
//
// The run's global setup keeps the score on loopback. The first file that asks for a page builds it
// in its own worker, as every file used to, and a file that asks for it later waits until it is
// built. Host programs are built by the run's main process, one CMake build at a time.
import { execFile } from 'node:child_process';
import { createServer, request } from 'node:http';
import type { AddressInfo } from 'node:net';
import { availableParallelism } from 'node:os';
import { promisify } from 'node:util';
import { build, type InlineConfig } from 'vite';
import { inject } from 'vitest';
import type { TestProject } from 'vitest/node';
import { repoRoot } from './paths.ts';
import type { Harness } from './harness.ts';

declare module 'vitest' {
  export interface ProvidedContext {
    /** Where the run's main process takes the files' questions about builds. */
    testBuilds: string;
  }
}

/** A file claims a page, says it has built it (or failed to), or asks for a host program. */
type Question = { claim: string } | { built: string; error?: string } | { program: string };

function buildProgram(target: string): Promise<unknown> {
  const args = ['--build', '.build/host', '--target', target, '--parallel', String(availableParallelism())];
  return promisify(execFile)('cmake', args, { cwd: repoRoot, maxBuffer: 64 << 20 });
}

export default async function serveTestBuilds(project: TestProject) {
  /** Each claimed page, settled once its builder says so. */
  const pages = new Map<string, { settle(error?: string): void; built: Promise<void> }>();
  const programs = new Map<string, Promise<unknown>>();
  let lastProgram: Promise<unknown> = Promise.resolve();

  const answer = async (question: Question): Promise<string> => {
    if ('claim' in question) {
      const page = pages.get(question.claim);
      if (!page) {
        let settle!: (error?: string) => void;
        const built = new Promise<void>((resolve, reject) => (settle = (error) => (error ? reject(new Error(error)) : resolve())));
        built.catch(() => {});
        pages.set(question.claim, { settle, built });
        return 'yours';
      }
      await page.built;
      return 'built';
    }
    if ('built' in question) {
      pages.get(question.built)?.settle(question.error);
      return 'noted';
    }
    if (!programs.has(question.program)) {
      const built = lastProgram.then(() => buildProgram(question.program));
      lastProgram = built.catch(() => {});
      programs.set(question.program, built);
    }
    await programs.get(question.program);
    return 'built';
  };

  const server = createServer((req, res) => {
    let body = '';
    req.on('data', (chunk) => (body += chunk));
    req.on('end', () =>
      answer(JSON.parse(body)).then(
        (text) => res.end(text),
        (error: unknown) => res.writeHead(500).end(String(error)),
      ),
    );
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  project.provide('testBuilds', `http://127.0.0.1:${(server.address() as AddressInfo).port}/`);
  return () => new Promise<void>((resolve) => server.close(() => resolve()));
}

// A build may take minutes on a busy machine: node:http sets no deadline of its own, unlike fetch.
function ask(question: Question): Promise<string> {
  return new Promise((resolve, reject) => {
    const asking = request(inject('testBuilds'), { method: 'POST' }, (response) => {
      let said = '';
      response.on('data', (chunk) => (said += chunk));
      response.on('end', () => (response.statusCode === 200 ? resolve(said) : reject(new Error(said))));
    });
    asking.on('error', reject);
    asking.end(JSON.stringify(question));
  });
}

/** Builds the test page into its folder (`outDir`) unless another file of the run has. */
export async function buildTestPage(page: Harness): Promise<void> {
  if ((await ask({ claim: page.outDir })) !== 'yours') return;
  try {
    await build({ ...(page.config as InlineConfig), configFile: false });
  } catch (error) {
    await ask({ built: page.outDir, error: `building ${page.outDir} failed: ${error}` });
    throw error;
  }
  await ask({ built: page.outDir });
}

/** Builds the test page, then the CMake target `program` that serves it from its asset table, once in the run. */
export async function buildTestProgram(page: Harness, program: string): Promise<void> {
  await buildTestPage(page);
  await ask({ program });
}
