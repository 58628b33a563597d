// The real host under Xvfb: each test starts the built program with its own HOME and XDG
// folders and drives it over the host's test line protocol (SHELL_TEST_DRIVER=1).
import { availableParallelism } from 'node:os';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

export default defineConfig({
  root: fileURLToPath(new URL('../../..', import.meta.url)),
  test: {
    environment: 'node',
    include: ['tests/host/gui/**/*.test.ts'],
    // Files run side by side, each worker on an X display of its own (support/displays.ts). A host
    // busy drawing its page in software keeps about two cores at work.
    maxWorkers: Math.max(1, Math.min(4, Math.floor(availableParallelism() / 2))),
    globalSetup: ['tests/host/gui/support/displays.ts', 'e2e/support/testBuilds.ts'],
    setupFiles: ['tests/host/gui/support/workerDisplay.ts'],
    // Deadlines only bound waits: files running side by side make each other slower, never red.
    testTimeout: 120_000,
    hookTimeout: 120_000,
    // Xvfb has no GPU: WebKit's accelerated compositing then renders in software, and the shelf's
    // blurred cover labels bring it down to a few frames a second, stalling transitions and the
    // virtual lists' measuring. The page is drawn without compositing here.
    env: { WEBKIT_DISABLE_COMPOSITING_MODE: '1' },
  },
});
