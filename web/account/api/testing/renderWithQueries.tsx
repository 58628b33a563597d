// Renders hooks under a query client of their own, so tests share no cache.
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { expect } from 'vitest';
import { pause, render, waitFor } from '../../../foundation/testing/render';

/** Waits until no query or mutation of the client is running and their results have reached React. */
export async function queriesSettled(client: QueryClient): Promise<void> {
  await waitFor(() => expect(client.isFetching() + client.isMutating()).toBe(0));
  // The query library hands results to components on a zero-delay timer, which comes due after
  // every timer already set.
  await pause(0);
}

/** Calls the hook inside a query client; `result.current` holds its latest return value. */
export function renderWithQueries<T>(hook: () => T) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const result = { current: undefined as T };
  function Probe() {
    result.current = hook();
    return null;
  }
  render(
    <QueryClientProvider client={client}>
      <Probe />
    </QueryClientProvider>,
  );
  return { result, client, settled: () => queriesSettled(client) };
}
