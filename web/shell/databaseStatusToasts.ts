// A writer must know when their text is not reaching the device's storage: every state other
// than "stored" raises a toast that stays until the storage recovers.
import { useEffect } from 'react';
import { DatabaseHealth, refusesWrites, type DatabaseStatus } from '../data/databaseStatus';
import { showLastingToast } from '../design/overlays/Toast';

interface Notice {
  kind: 'error' | 'warning';
  text: string;
}

const notices: Partial<Record<DatabaseStatus['state'], Notice>> = {
  openFailed: { kind: 'error', text: '本地数据库无法打开，写作内容无法保存！' },
  repaired: { kind: 'warning', text: '本地数据库有损坏，已恢复可读取的内容！' },
  memoryOnly: { kind: 'warning', text: '当前环境无法保存本地数据，关闭窗口后内容将丢失！' },
  quotaExceeded: { kind: 'error', text: '存储空间已满，最新内容尚未保存！' },
  saveFailed: { kind: 'error', text: '本地数据保存失败，正在重试！' },
};

/**
 * The notice on screen, until it has left, and how to withdraw it. Every failed write reports its
 * failure again; showing the notice again would slide it out and in each time, and it would hardly
 * ever be readable.
 */
let onScreen: { notice: Notice; withdraw: () => void } | undefined;

/**
 * Shows the storage problems of the open database as lasting toasts. Storing again withdraws only
 * the notice: a database opens anew at every login and logout, while the flow's own result is showing.
 */
export function showDatabaseStatus(status: DatabaseStatus): void {
  const notice = notices[status.state];
  if (notice) {
    if (onScreen?.notice === notice) return;
    // Another toast may replace it; the next report of the same problem brings it back.
    const shown = {
      notice,
      withdraw: showLastingToast(notice.kind, notice.text, () => {
        if (onScreen === shown) onScreen = undefined;
      }),
    };
    onScreen = shown;
  } else if (status.state === 'stored') {
    onScreen?.withdraw();
    onScreen = undefined;
  }
}

/**
 * Shows the lasting notice of a storage that fails to take writes again, if the open database has
 * one and it is not on screen; returns whether the open database has one. A failure told in its
 * place would otherwise replace the notice.
 */
export function showStorageProblemAgain(): boolean {
  const status = DatabaseHealth.status;
  if (!refusesWrites(status)) return false;
  showDatabaseStatus(status);
  return true;
}

/**
 * Shows the open database's storage problems while mounted. Mounted inside the toast layer, so that
 * a status reported before the layer existed, or while it was being replaced, is shown on arrival.
 */
export function DatabaseStatusToasts(): null {
  useEffect(() => {
    // A toast of a layer that was replaced went with it.
    onScreen = undefined;
    showDatabaseStatus(DatabaseHealth.status);
    return DatabaseHealth.subscribe(showDatabaseStatus);
  }, []);
  return null;
}
