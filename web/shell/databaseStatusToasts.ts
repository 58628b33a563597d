// A writer must know when their text is not reaching the device's storage: every state other
// than "stored" raises a toast that stays until the storage recovers.
import { useEffect } from 'react';
import { DatabaseHealth, refusesWrites, type DatabaseStatus } from '../data/databaseStatus';
import { Toast } from '../design/overlays/Toast';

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
 * The notice on screen, until it has left. Every failed write reports its failure again; showing
 * the notice again would slide it out and in each time, and it would hardly ever be readable.
 */
let onScreen: Notice | undefined;

/** Shows the storage problems of the open database as lasting toasts. */
export function showDatabaseStatus(status: DatabaseStatus, toast: Pick<typeof Toast, 'error' | 'warning' | 'dismiss'>) {
  const notice = notices[status.state];
  if (notice) {
    if (onScreen === notice) return;
    onScreen = notice;
    const left = () => {
      if (onScreen === notice) onScreen = undefined;
    };
    // Another toast may replace it; the next report of the same problem brings it back.
    toast[notice.kind](notice.text, { duration: 0, onHidden: left });
  } else if (status.state === 'stored') {
    onScreen = undefined;
    toast.dismiss();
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
  showDatabaseStatus(status, Toast);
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
    showDatabaseStatus(DatabaseHealth.status, Toast);
    return DatabaseHealth.subscribe((status) => showDatabaseStatus(status, Toast));
  }, []);
  return null;
}
