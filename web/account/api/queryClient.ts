// The page's one query cache. Server data stays fresh for ten seconds, is not refetched when the
// window regains focus, and a failed query is retried twice before it is reported. Mutations keep
// the library's defaults (no retry).
import { QueryClient } from '@tanstack/react-query';

export const queryClient = new QueryClient({
  defaultOptions: {
    queries: { staleTime: 10_000, refetchOnWindowFocus: false, retry: 2 },
  },
});
