// The server-side versions of a chapter's text, fetched page by page.
import { useInfiniteQuery } from '@tanstack/react-query';
import { useToken } from '../loginState';
import { apiClient } from './apiClient';
import { ApiPaths } from './apiPaths';
import type { BackupListPage } from './apiTypes';

export interface BackupListParams {
  /** The chapter's id. */
  recordId: string;
  /** Page size. */
  limit: number;
}

/** Each page asks from the previous page's `nextId`; the first page sends no `lastId`. */
export function useQueryBackupList(params: BackupListParams) {
  const [token] = useToken();
  return useInfiniteQuery({
    queryKey: [ApiPaths.queryBackupListPath, token, params],
    queryFn: ({ pageParam }) =>
      apiClient.post<BackupListPage>(
        ApiPaths.queryBackupListPath,
        pageParam === undefined ? params : { ...params, lastId: pageParam },
      ),
    initialPageParam: undefined as string | undefined,
    getNextPageParam: (page) => page?.nextId ?? undefined,
  });
}
