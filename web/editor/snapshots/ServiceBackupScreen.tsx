// The chapter's cloud backups (the first page the service lists) in the version view. While the list
// loads, and when it fails, the view is simply empty.
import { useMemo } from 'react';
import { View } from 'react-native';
import { useQueryBackupList } from '../../account/api/backupHooks';
import { ChapterRepository } from '../../data';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { BackupExplainType } from './backupExplain';
import { VersionDiffView } from './VersionDiffView';

const PAGE_SIZE = 10;

export function ServiceBackupScreen() {
  const { id = '' } = (Navigation.useRoute().params ?? {}) as { id?: string };
  const chapter = ChapterRepository.useChapterById(id);
  const { data } = useQueryBackupList({ recordId: id, limit: PAGE_SIZE });
  const versions = useMemo(
    () => (data?.pages ?? []).flatMap((page) => page?.list ?? []).map((item) => ({ ...item, createdAt: item.createTime })),
    [data],
  );
  return (
    <View testID="screen-ServiceBackup" style={{ flex: 1 }}>
      <VersionDiffView
        name={chapter?.name}
        data={versions}
        onExplainPress={() => Router.openBackupExplain({ type: BackupExplainType.Service })}
      />
    </View>
  );
}
