// The version view alone, as the snapshot screens show it, for bench/versionDiff.mjs: `show` mounts
// it on two versions and resolves once the compared text is on screen; `floor` runs the same
// comparison directly on the page.
import { createRoot } from 'react-dom/client';
import { SafeAreaProvider } from 'react-native-safe-area-context';
import { VersionDiffView } from '../../web/editor/snapshots/VersionDiffView';
import { diffVersions } from '../../web/editor/snapshots/versions';
import '../../web/styles/base.css';

const rootElement = document.getElementById('root')!;
rootElement.style.cssText = 'display: flex; height: 100vh';
const root = createRoot(rootElement);

/** Resolves after the frame in which `ready()` first holds has been painted. */
function paintedWhen(ready: () => boolean): Promise<void> {
  return new Promise((resolve) => {
    const check = () => (ready() ? requestAnimationFrame(() => setTimeout(resolve, 0)) : requestAnimationFrame(check));
    check();
  });
}

async function show(base: string, selected: string): Promise<{ ms: number; segments: number }> {
  const start = performance.now();
  const versions = [
    { createdAt: Date.now(), content: selected },
    { createdAt: Date.now() - 60_000, content: base },
  ];
  root.render(
    <SafeAreaProvider>
      <VersionDiffView name="基准章节" data={versions} onExplainPress={() => {}} />
    </SafeAreaProvider>,
  );
  const text = () => document.querySelector('[data-testid="version-text"][data-complete="true"]');
  await paintedWhen(() => text() !== null);
  return { ms: performance.now() - start, segments: text()!.querySelectorAll('[data-diff]').length };
}

function floor(base: string, selected: string): { ms: number; segments: number } {
  const start = performance.now();
  // Counted as the view shows them: a segment running over line feeds is one span per paragraph.
  const segments = diffVersions(base, selected).reduce((sum, [, text]) => {
    const lines = text.split('\n');
    return sum + lines.filter((line, index) => line !== '' || index < lines.length - 1).length;
  }, 0);
  return { ms: performance.now() - start, segments };
}

(window as unknown as { versionDiff: object }).versionDiff = { show, floor, unmount: () => root.render(null) };
