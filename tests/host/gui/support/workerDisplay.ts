// Runs in each worker before its test file: the file's hosts, xdotool and every other X client it
// starts use the worker's own display (see displays.ts).
import { inject } from 'vitest';

process.env.DISPLAY = inject('displays')[Number(process.env.VITEST_POOL_ID) - 1];
process.env.XAUTHORITY = inject('xauthority');
