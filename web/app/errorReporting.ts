// Error reporting is on only where the deployment names an address to report to. Without one the
// SDK is not even loaded and nothing leaves the machine. Console output is never forwarded, not
// even as breadcrumbs (the SDK's console integration is left out): it can carry a writer's text.
import type { ComponentType } from 'react';

export type RootWrapper = (root: ComponentType) => ComponentType;

const unwrapped: RootWrapper = (root) => root;

/** Starts error reporting when `dsn` is set; resolves to the wrapper the root component needs. */
export async function startErrorReporting(dsn: string | undefined): Promise<RootWrapper> {
  if (!dsn) return unwrapped;
  const Sentry = await import('@sentry/react');
  const options: Parameters<typeof Sentry.init>[0] & Record<string, unknown> = {
    dsn,
    sendDefaultPii: false,
    enableLogs: false,
    integrations: (defaults) => defaults.filter((integration) => integration.name !== 'Console'),
  };
  Sentry.init(options);
  return (root) => Sentry.withErrorBoundary(Sentry.withProfiler(root), {});
}
