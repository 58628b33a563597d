// The version view's benchmark page (index.html), built into .build/e2e/version-diff.
import { fileURLToPath } from 'node:url';
import { harness } from '../../e2e/support/harness.ts';

export const versionDiffPage = harness('version-diff', fileURLToPath(new URL('.', import.meta.url)), 'page.tsx');
export default versionDiffPage.config;
