// Large command bodies in the real host: how long its main thread stops answering while the page
// sends one command with a body of 100 or 400 MB (JSON and raw bytes), beside a 1 KB body as the
// floor, measured in the same run.
//
// While the command is under way the benchmark keeps asking the host for its window's geometry,
// which the host answers on its main thread without the page; the longest wait for an answer is
// the longest stall of the main thread (the floor's longest wait is what asking costs without
// one). The command is one the host does not know, so the host reads and parses its body and
// refuses it; the page's own work (building the body, sending it) is done before the clock starts
// where it can be. The goal is no stall over 100 ms. It prints figures and never fails on time.
//
//   xvfb-run -a -s "-screen 0 1600x1200x24" node bench/commandBody.mjs [--runs 3] [--sizes 100,400]
//
// Needs `make build`. See bench/README.md.
import { fileURLToPath } from 'node:url';
import { startHost } from './hostDriver.mjs';
import { fail, option } from './support.mjs';

const program = fileURLToPath(new URL('../.build/host/yanzhou', import.meta.url));
const RUNS = option('runs', 3);
const sizesArg = process.argv.indexOf('--sizes');
const SIZES_MB = sizesArg < 0 ? [100, 400] : process.argv[sizesArg + 1].split(',').map(Number);
const GOAL_MS = 100;
if (!process.env.DISPLAY) fail('the host needs an X display: run under xvfb-run');
process.env.WEBKIT_DISABLE_COMPOSITING_MODE = '1';

/** Builds the body in the page: a JSON argument of one long text, or raw bytes. */
function prepare({ kind, bytes }) {
  window.__body = kind === 'json' ? { text: 'x'.repeat(bytes - '{"text":""}'.length) } : new Uint8Array(bytes).fill(120);
  return true;
}
/** Sends the command; its settling is kept for `settled`. */
function send() {
  window.__settled = window.__SHELL_INTERNALS__.invoke('bench_command_body', window.__body).then(
    () => 'answered',
    (error) => String(error),
  );
  return null;
}
const settled = async () => {
  const answer = await window.__settled;
  delete window.__body;
  return answer;
};

/** Sends one body; resolves to the longest wait for the host's answer, and the whole command's time. */
async function measure(host, kind, bytes) {
  await host.call(prepare, { kind, bytes });
  let done = false;
  let longest = 0;
  const asking = (async () => {
    while (!done) {
      const start = performance.now();
      await host.xid();
      longest = Math.max(longest, performance.now() - start);
    }
  })();
  const start = performance.now();
  await host.call(send);
  const answer = await host.call(settled);
  const total = performance.now() - start;
  done = true;
  await asking;
  if (!answer.includes('bench_command_body')) fail(`the host answered the ${kind} body with ${answer}`);
  return { longest, total };
}

const cases = [{ label: '1 KB (floor)', bytes: 1024 }, ...SIZES_MB.map((mb) => ({ label: `${mb} MB`, bytes: mb * 1_000_000 }))];
const host = await startHost(program);
const figure = (ms) => `${ms.toFixed(0).padStart(6)} ms`;
try {
  console.log(`Command bodies in the real host, ${RUNS} runs each: the longest main-thread stall (worst run) and the command's time (median); goal: no stall over ${GOAL_MS} ms`);
  for (const kind of ['json', 'raw']) {
    for (const { label, bytes } of cases) {
      const runs = [];
      for (let run = 0; run < RUNS; run++) runs.push(await measure(host, kind, bytes));
      const longest = Math.max(...runs.map((r) => r.longest));
      const totals = runs.map((r) => r.total).sort((a, b) => a - b);
      console.log(`  ${kind.padEnd(4)} ${label.padEnd(13)} stall ${figure(longest)}   command ${figure(totals[Math.floor(totals.length / 2)])}`);
    }
  }
} finally {
  await host.stop();
}
