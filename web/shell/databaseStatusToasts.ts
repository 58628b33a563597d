// A writer must know when their text is not reaching the device's storage: every state other
// than "stored" raises a toast that stays until the storage recovers.
import { useEffect } from 'react';
import { DatabaseHealth, type DatabaseStatus } from '../data/databaseStatus';
import { showLastingToast } from '../design/overlays/Toast';

const texts: Partial<Record<DatabaseStatus['state'], { kind: 'error' | 'warning'; text: string }>> = {
  openFailed: { kind: 'error', text: '本地数据库无法打开，写作内容无法保存！' },
  repaired: { kind: 'warning', text: '本地数据库有损坏，已恢复可读取的内容！' },
  memoryOnly: { kind: 'warning', text: '当前环境无法保存本地数据，关闭窗口后内容将丢失！' },
  quotaExceeded: { kind: 'error', text: '存储空间已满，最新内容尚未保存！' },
  saveFailed: { kind: 'error', text: '本地数据保存失败，正在重试！' },
};

let withdrawNotice = () => {};

/**
 * Shows the storage problems of the open database as lasting toasts. Storing again withdraws only
 * the notice: a database opens anew at every login and logout, while the flow's own result is showing.
 */
export function showDatabaseStatus(status: DatabaseStatus): void {
  const notice = texts[status.state];
  if (notice) withdrawNotice = showLastingToast(notice.kind, notice.text);
  else if (status.state === 'stored') withdrawNotice();
}

/** The states in which the storage itself fails to take writes. */
const failingStates = new Set<DatabaseStatus['state']>(['openFailed', 'quotaExceeded', 'saveFailed']);

/**
 * Shows the lasting notice of a storage that fails to take writes again, if the open database has
 * one; returns whether it did. A failure told in its place would otherwise replace the notice.
 */
export function showStorageProblemAgain(): boolean {
  const status = DatabaseHealth.status;
  if (!failingStates.has(status.state)) return false;
  showDatabaseStatus(status);
  return true;
}

/**
 * Shows the open database's storage problems while mounted. Mounted inside the toast layer, so that
 * a status reported before the layer existed, or while it was being replaced, is shown on arrival.
 */
export function DatabaseStatusToasts(): null {
  useEffect(() => {
    showDatabaseStatus(DatabaseHealth.status);
    return DatabaseHealth.subscribe(showDatabaseStatus);
  }, []);
  return null;
}
