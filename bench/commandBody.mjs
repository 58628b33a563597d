// Large command bodies in the real host: how long its main thread stops answering while the page
// sends one command with a body of 100 or 400 MB (JSON and raw bytes), beside a 1 KB body as the
// floor, measured in the same run.
//
// The command goes the page's own way (the bridge's invoke), which sends a large body in pieces.
// While the command is under way the benchmark keeps asking the host for its window's geometry,
// which the host answers on its main thread without the page; the longest wait for an answer is
// the longest stall of the main thread. Two floors: the 1 KB body's longest wait is what asking
// costs; "idle" asks for as long as the slowest command took with no command at all, so it shows
// what the machine's load alone costs over that time. The command is one the host does not know,
// so the host reads and parses its body and refuses it; the page's own work (building the body)
// is done before the clock starts. The goal is no stall over 100 ms. It prints figures and never
// fails on time.
//
//   xvfb-run -a -s "-screen 0 1600x1200x24" node bench/commandBody.mjs [--runs 3] [--sizes 100,400]
//
// Needs `make build`. See bench/README.md.
import { fileURLToPath } from 'node:url';
import { startHost } from './hostDriver.mjs';
import { fail, median, option } from './support.mjs';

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

/** Keeps asking the host for its window until `work` settles; resolves to the longest wait and `work`'s result. */
async function askingDuring(host, work) {
  let done = false;
  let longest = 0;
  const asking = (async () => {
    while (!done) {
      const start = performance.now();
      await host.xid();
      longest = Math.max(longest, performance.now() - start);
    }
  })();
  const result = await work();
  done = true;
  await asking;
  return { longest, result };
}

/** Sends one body; resolves to the longest wait for the host's answer, and the whole command's time. */
async function measure(host, kind, bytes) {
  await host.call(prepare, { kind, bytes });
  const start = performance.now();
  const { longest, result: answer } = await askingDuring(host, async () => {
    await host.call(send);
    return host.call(settled);
  });
  const total = performance.now() - start;
  if (!answer.includes('bench_command_body')) fail(`the host answered the ${kind} body with ${answer}`);
  return { longest, total };
}

const cases = [{ label: '1 KB (floor)', bytes: 1024 }, ...SIZES_MB.map((mb) => ({ label: `${mb} MB`, bytes: mb * 1_000_000 }))];
const host = await startHost(program);
const figure = (ms) => `${ms.toFixed(0).padStart(6)} ms`;
try {
  console.log(`Command bodies in the real host, ${RUNS} runs each: the longest main-thread stall (worst run) and the command's time (median); goal: no stall over ${GOAL_MS} ms`);
  let slowest = 0;
  for (const kind of ['json', 'raw']) {
    for (const { label, bytes } of cases) {
      const runs = [];
      for (let run = 0; run < RUNS; run++) runs.push(await measure(host, kind, bytes));
      const longest = Math.max(...runs.map((r) => r.longest));
      slowest = Math.max(slowest, ...runs.map((r) => r.total));
      console.log(`  ${kind.padEnd(4)} ${label.padEnd(13)} stall ${figure(longest)}   command ${figure(median(runs.map((r) => r.total)))}`);
    }
  }
  const idle = await askingDuring(host, () => new Promise((resolve) => setTimeout(resolve, slowest)));
  console.log(`  idle (floor)       stall ${figure(idle.longest)}   over    ${figure(slowest)}`);
} finally {
  await host.stop();
}
