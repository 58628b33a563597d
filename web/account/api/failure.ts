// Every failed request reaches its caller as one shape: whatever failed (the rejected reply body, the
// transport's error, or the reply object) with a `statusText` that screens show in an error toast.

export interface ApiFailure {
  statusText: string;
  message?: string;
  status?: number;
  [field: string]: unknown;
}

/**
 * Adds `statusText`: the failed thing's own `statusText` when it has one, else its `message`, else
 * `transportText`, the transport's own words for the reply that carried it.
 */
export function normaliseFailure(failure: unknown, transportText = 'Request failed'): ApiFailure {
  const source = (typeof failure === 'object' && failure !== null ? failure : { message: String(failure) }) as {
    statusText?: unknown;
    message?: unknown;
  };
  const statusText = String(source.statusText ?? source.message ?? transportText);
  // An error keeps its identity (and its non-enumerable message and stack); a body or reply is copied.
  return (source instanceof Error ? Object.assign(source, { statusText }) : { ...source, statusText }) as ApiFailure;
}
