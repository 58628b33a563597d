// The timer hooks screens use: autosave and statistics ticks, countdowns, debounced effects.
import { useDebounceEffect, useInterval } from 'ahooks';

export const Hooks = { useInterval, useDebounceEffect };
