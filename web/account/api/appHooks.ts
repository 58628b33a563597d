// Requests about the application rather than the account: the update check, uploads and feedback.
import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import type { DeviceInfoRecord } from '../../shell/deviceInfo';
import { apiClient } from './apiClient';
import { ApiPaths } from './apiPaths';
import type { CheckUpdateResult, FeedbackType } from './apiTypes';
import type { ApiFailure } from './failure';
import { usePostMutation } from './postMutation';

export type FeedbackBody = DeviceInfoRecord & { type: FeedbackType; content: string };

export const useCheckUpdate = () => usePostMutation<CheckUpdateResult, DeviceInfoRecord>(ApiPaths.checkUpdatePath);

export function useCheckUpdateQuery(params: DeviceInfoRecord) {
  return useQuery({
    queryKey: [ApiPaths.checkUpdatePath, params],
    queryFn: () => apiClient.post<CheckUpdateResult>(ApiPaths.checkUpdatePath, params),
  });
}

/** Uploads a multipart form {file, folder}; the result is the stored file's URL. */
export function useUploadFile() {
  return useMutation<string | null, ApiFailure, FormData>({
    mutationFn: (form) =>
      apiClient.post<string>(ApiPaths.uploadFilePath, form, { headers: { 'Content-Type': 'multipart/form-data' } }),
  });
}

export function useFeedbackSave() {
  const queryClient = useQueryClient();
  return usePostMutation<unknown, FeedbackBody>(ApiPaths.feedbackSavePath, {
    onSuccess: () => void queryClient.invalidateQueries({ queryKey: [ApiPaths.feedbackListPath] }),
  });
}
