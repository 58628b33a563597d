// Page globals that the native host injects at document start, top frame only.

/** Arguments of a host command: a JSON object, or raw bytes sent as the request body. */
type ShellInvokeArgs = Record<string, unknown> | number[] | ArrayBuffer | Uint8Array;

interface ShellInvokeOptions {
  /** Extra request headers; with raw-byte arguments they carry the rest of the command's arguments. */
  headers?: Record<string, string>;
}

/** The command bridge. */
interface ShellInternals {
  /** Resolves with the command's JSON result, or rejects with the error the host reports. */
  invoke<T = unknown>(command: string, args?: ShellInvokeArgs, options?: ShellInvokeOptions): Promise<T>;
  /** Registers a page function the host may call; returns its numeric id. */
  transformCallback<R = unknown>(callback?: (response: R) => void, once?: boolean): number;
  /** Removes a function registered by transformCallback. */
  unregisterCallback(id: number): void;
  /** The key presses the page has handled since it loaded. */
  keyPressesHandled(): number;
}

/** OS values injected by the host's OS plugin. */
interface ShellOsInternals {
  readonly platform: string;
  readonly arch: string;
  readonly [key: string]: unknown;
}

interface Window {
  /** The host's global API object; its presence is the test for "inside the desktop host". */
  __SHELL__?: Record<string, unknown>;
  __SHELL_INTERNALS__?: ShellInternals;
  __SHELL_OS_INTERNALS__?: ShellOsInternals;
  /**
   * The addresses of a test run's own stand-in service and broker, which replace the built ones
   * (shell/deployment.ts). Only a test run sets it, before the page's scripts run: the browser tests
   * through their browser, the real host only under its test driver. In the app it is never there.
   */
  __testServiceAddresses?: { apiBaseUrl?: string; brokerUrl?: string };
}
