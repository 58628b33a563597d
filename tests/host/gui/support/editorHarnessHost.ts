// The application's host serving the editor's test page (e2e/fixtures/editor-harness) in place of
// the app, for tests that need the real web view's editing with real keys and input methods.
import { fileURLToPath } from 'node:url';
import { editorHarness } from '../../../../e2e/fixtures/editor-harness/vite.config.ts';
import { buildTestProgram } from '../../../../e2e/support/testBuilds.ts';
import { Host, isolatedHome, xdotool } from './host.ts';
import { until as untilIn } from './shelf.ts';

const repoRoot = fileURLToPath(new URL('../../../..', import.meta.url));
const harnessHost = `${repoRoot}.build/host/bench/editor_harness_host`;

export interface EditorHarnessHost {
  host: Host;
  /** Reloads the test page and waits until its editor is mounted. */
  reload(): Promise<void>;
  /** Evaluates `body` in the page until it returns something truthy, and returns that. */
  until<T>(body: string): Promise<T>;
  stop(): Promise<void>;
}

/** Builds the test page and the host program that serves it, starts it and gives its window the keyboard. */
export async function startEditorHarnessHost(): Promise<EditorHarnessHost> {
  await buildTestProgram(editorHarness, 'editor_harness_host');
  const home = isolatedHome();
  const host = await Host.start({ program: harnessHost, env: home.env });
  await xdotool('windowfocus', '--sync', String((await host.geometry()).xid));

  const until = <T>(body: string) => untilIn<T>(host, body);
  return {
    host,
    until,
    async reload() {
      const seen = host.loadCount;
      await host.eval(`setTimeout(() => location.reload(), 0); return null;`);
      await host.nextLoad(seen);
      await until(`return 'editorHarness' in window;`);
    },
    async stop() {
      await host.stop();
      home.remove();
    },
  };
}
