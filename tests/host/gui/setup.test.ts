import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { Host, hostProgram, isolatedHome } from './support/host.ts';

describe('the setup step', () => {
  let home: ReturnType<typeof isolatedHome>;
  beforeEach(() => {
    home = isolatedHome();
  });
  afterEach(() => home.remove());

  it('registers the link scheme on the first start and leaves it unchanged on the second', async () => {
    const entry = join(home.env.XDG_DATA_HOME, 'applications', 'com.yanzhou.writer.desktop');
    const defaults = join(home.env.XDG_CONFIG_HOME, 'mimeapps.list');

    let host = await Host.start({ env: home.env });
    await host.stop();
    const first = { entry: readFileSync(entry, 'utf8'), defaults: readFileSync(defaults, 'utf8'), mtime: statSync(entry).mtimeMs };
    expect(first.entry).toContain(`Exec="${hostProgram}" %u\n`);
    expect(first.entry).toContain('MimeType=x-scheme-handler/quarn;\n');
    expect(first.defaults).toMatch(/\[Default Applications\][^[]*x-scheme-handler\/quarn=com\.yanzhou\.writer\.desktop/);

    host = await Host.start({ env: home.env });
    await host.stop();
    expect({ entry: readFileSync(entry, 'utf8'), defaults: readFileSync(defaults, 'utf8'), mtime: statSync(entry).mtimeMs }).toEqual(first);
  });

  it('ends the process with its message when the scheme cannot be registered', () => {
    // A file where the applications folder belongs makes the registration fail.
    mkdirSync(home.env.XDG_DATA_HOME, { recursive: true });
    writeFileSync(join(home.env.XDG_DATA_HOME, 'applications'), 'not a folder');
    const run = spawnSync(hostProgram, [], { env: { ...process.env, ...home.env }, encoding: 'utf8', timeout: 20_000 });
    expect(run.status).not.toBe(0);
    expect(run.stderr).toMatch(/^Failed to setup app: .+/m);
  });
});
