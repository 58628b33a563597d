// Mutations are POSTs of the body the caller gives; called without one, no body is sent.
import { useMutation, type UseMutationOptions } from '@tanstack/react-query';
import { apiClient } from './apiClient';
import type { ApiFailure } from './failure';

/** The hook's own steps (`onSuccess`, `onSettled`) run before the caller's. */
export type OwnSteps<TResult, TBody> = Omit<UseMutationOptions<TResult | null, ApiFailure, TBody>, 'mutationFn'>;

export function usePostMutation<TResult = unknown, TBody = void>(path: string, ownSteps?: OwnSteps<TResult, TBody>) {
  return useMutation<TResult | null, ApiFailure, TBody>({
    mutationFn: (body) => apiClient.post<TResult>(path, body),
    ...ownSteps,
  });
}
