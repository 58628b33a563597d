// Browser tests: Node drives Debian's Chromium against the built page (.build/web).
import { availableParallelism } from 'node:os';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

export default defineConfig({
  root: fileURLToPath(new URL('..', import.meta.url)),
  test: {
    environment: 'node',
    include: ['e2e/**/*.test.ts'],
    globalSetup: ['e2e/support/global-setup.ts', 'e2e/support/testBuilds.ts'],
    // Files run side by side: each starts its own browser, servers and stand-ins on free ports, and
    // the test pages they share are built once (support/testBuilds.ts).
    maxWorkers: Math.max(1, Math.min(4, Math.floor(availableParallelism() / 2))),
    // Deadlines only bound waits: files running side by side make each other slower, never red.
    testTimeout: 120_000,
    hookTimeout: 120_000,
    teardownTimeout: 30_000,
    // expect.poll keeps asking for this long: a loaded machine makes a test slower, never red.
    expect: { poll: { timeout: 30_000 } },
  },
});
