// Drops console output that matches known harmless warnings of the libraries the page runs on.
// The patterns are tested against every string argument, not only the first, because React passes
// its message template first and the text that identifies the warning in a later argument.

type Pattern = string | RegExp;

const consoleMethods = ['debug', 'error', 'info', 'log', 'trace', 'warn'] as const;

function matches(argument: unknown, patterns: readonly Pattern[]): boolean {
  if (typeof argument !== 'string') return false;
  return patterns.some((pattern) => (typeof pattern === 'string' ? argument.includes(pattern) : pattern.test(argument)));
}

/** Wraps each console method once more, on top of any earlier wrapper. */
function ignoreLogs(patterns: readonly Pattern[]): void {
  for (const method of consoleMethods) {
    const original = console[method];
    console[method] = (...args: unknown[]) => {
      if (args.some((argument) => matches(argument, patterns))) return;
      original.apply(console, args);
    };
  }
}

export const ConsoleLogFilter = { ignoreLogs };

/** The library warnings the page silences at start, in the order they were added. */
export const ignoredLogPatterns = [
  'SafeAreaView has been deprecated and will be removed in a future release.',
  'InteractionManager has been deprecated and will be removed in a future release.',
  'Non-serializable values were found in the navigation state.',
  'props.pointerEvents is deprecated. Use style.pointerEvents',
  'Animated: `useNativeDriver` is not supported',
  '[react-native-gesture-handler] None of the callbacks in the gesture are worklets.',
  'overflow was given a value of hidden, this has no effect on headerStyle.',
  'Cannot record touch end without a touch start.',
  'BackHandler is not supported on web and should not be used.',
  'Image: style.tintColor is deprecated. Please use props.tintColor.',
  'A component is changing an uncontrolled input to be controlled.',
  'In HTML, ',
  'cannot contain a nested',
  'Invalid DOM property ',
  'React does not recognize the ',
];
