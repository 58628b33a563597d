// The page's door to the native host. Feature code goes through the services built on this
// (DeviceInfo, Files, …); nothing else touches window.__SHELL_INTERNALS__.

export type InvokeArgs = ShellInvokeArgs;
export type InvokeOptions = ShellInvokeOptions;

/** True inside the desktop host: the host's `__SHELL__` object exists. Tested at each call. */
export function isDesktopApp(): boolean {
  return typeof window !== 'undefined' && window.__SHELL__ != null;
}

/**
 * Sends a host command. Resolves with its result or rejects with the host's error as given.
 * Without the host's command bridge (a plain browser) it rejects.
 */
export async function invoke<T>(command: string, args: InvokeArgs = {}, options?: InvokeOptions): Promise<T> {
  const internals = typeof window === 'undefined' ? undefined : window.__SHELL_INTERNALS__;
  if (!internals) throw new Error(`host command "${command}" needs the desktop host`);
  return internals.invoke<T>(command, args, options);
}

/** The computer name from the host; undefined in a browser, where nothing is sent. */
export async function getComputerName(): Promise<string | undefined> {
  if (!isDesktopApp()) return undefined;
  return invoke<string>('get_computer_name');
}
