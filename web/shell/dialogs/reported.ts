// What runs after a dialog, sheet or menu has closed. Nobody waits for it: a failed write is told
// to the writer in a toast instead of vanishing, and a failed read simply opens nothing.
import { Toast } from '../../design';

export const FailureTexts = {
  trash: '删除失败！',
  delete: '删除失败！',
  recover: '恢复失败！',
  save: '保存失败！',
  move: '移动失败！',
} as const;

/** Runs the write; on success `then`, on failure an error toast. Never rejects. */
export function runReported(operation: () => Promise<unknown>, failure: string, then?: () => void): Promise<void> {
  return operation().then(
    () => then?.(),
    () => Toast.error(failure),
  );
}

/** Runs `next` with the value once it has been read; a failed read does nothing. */
export const afterRead =
  <T>(read: () => Promise<T>, next: (value: T) => void) =>
  () =>
    void read().then(next, () => {});
