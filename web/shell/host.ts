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
  return internals(`host command "${command}"`).invoke<T>(command, args, options);
}

/** The key presses the page has handled since it loaded. Desktop host only. */
export function keyPressesHandled(): number {
  return internals('the key count').keyPressesHandled();
}

function internals(what: string): ShellInternals {
  const bridge = typeof window === 'undefined' ? undefined : window.__SHELL_INTERNALS__;
  if (!bridge) throw new Error(`${what} needs the desktop host`);
  return bridge;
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
  const callback = internals(`host event "${event}"`).transformCallback<HostEvent<T>>(handler);
  return invoke<number>('plugin:event|listen', { event, target: { kind: 'Any' }, handler: callback });
}

/** What the host sends a page channel: numbered messages, then a numbered end. */
type ChannelDelivery<T> = { index: number; message: T } | { index: number; end: true };

export interface Channel {
  /** The channel as a command argument. */
  readonly arg: string;
  /** Stops delivery; for a command that failed before it ended the channel. */
  close(): void;
}

/**
 * A channel a command can stream messages to. The host's deliveries may overtake each other, so
 * messages reach `onMessage` strictly in their order, early ones held back until their turn; the
 * channel closes itself at the end.
 */
export function openChannel<T>(onMessage: (message: T) => void): Channel {
  const bridge = internals('a host channel');
  const waiting = new Map<number, ChannelDelivery<T>>();
  let next = 0;
  let closed = false;
  const close = () => {
    closed = true;
    waiting.clear();
    bridge.unregisterCallback(id);
  };
  const id = bridge.transformCallback<ChannelDelivery<T>>((delivery) => {
    if (closed) return;
    waiting.set(delivery.index, delivery);
    for (let due = waiting.get(next); due && !closed; due = waiting.get(next)) {
      waiting.delete(next++);
      if ('end' in due) close();
      else onMessage(due.message);
    }
  });
  return { arg: `__CHANNEL__:${id}`, close };
}
