// The chapter's local snapshots in the version view; a snapshot taken meanwhile shows at the top.
import { View } from 'react-native';
import { BackupRepository, ChapterRepository } from '../../data';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { BackupExplainType } from './backupExplain';
import { VersionDiffView } from './VersionDiffView';

export function LocalBackupScreen() {
  const { id } = (Navigation.useRoute().params ?? {}) as { id?: string };
  const chapter = ChapterRepository.useChapterById(id);
  const backups = BackupRepository.useBackupsByRecordId(id ?? '');
  return (
    <View testID="screen-LocalBackup" style={{ flex: 1 }}>
      <VersionDiffView
        name={chapter?.name}
        data={backups ?? []}
        onExplainPress={() => Router.openBackupExplain({ type: BackupExplainType.Local })}
      />
    </View>
  );
}
