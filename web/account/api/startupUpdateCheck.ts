// The update check the page runs at start. The root hands in a new options object on every render and
// renders again once the device record has been re-read, so the check runs at mount (unless the
// record is still empty then) and again after that re-read.
import { useEffect } from 'react';
import type { DeviceInfoRecord } from '../../shell/deviceInfo';
import { useCheckUpdate } from './appHooks';
import type { CheckUpdateResult } from './apiTypes';

export interface CheckUpdateOptions {
  params: DeviceInfoRecord;
  onNewVersion: (result: CheckUpdateResult) => void;
}

const hasAnyField = (record: DeviceInfoRecord) => Object.values(record).some((value) => value !== undefined);

/** Checks on every new options object; a failed check is ignored. */
export function useStartupUpdateCheck(options: CheckUpdateOptions | undefined): void {
  const { mutateAsync: checkUpdate } = useCheckUpdate();
  useEffect(() => {
    if (!options || !hasAnyField(options.params)) return;
    checkUpdate(options.params).then(
      (result) => {
        if (result?.newVersion) options.onNewVersion(result);
      },
      () => {},
    );
  }, [options, checkUpdate]);
}
