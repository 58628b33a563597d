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

/** A host event as delivered to a listener registered with `listen`. */
export interface HostEvent<T> {
  event: string;
  id: number;
  payload: T;
}

/**
 * Subscribes to a host event for the rest of the page's life; resolves with the listener id.
 * Only inside the desktop host.
 */
export async function listen<T>(event: string, handler: (event: HostEvent<T>) => void): Promise<number> {
  const internals = window.__SHELL_INTERNALS__;
  if (!internals) throw new Error(`host event "${event}" needs the desktop host`);
  const callback = internals.transformCallback<HostEvent<T>>(handler);
  return invoke<number>('plugin:event|listen', { event, target: { kind: 'Any' }, handler: callback });
}
