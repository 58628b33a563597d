// The trashed outline and the trashed chapter, each shown by the shared read-only view; restoring
// or deleting from its "more" sheet goes back to the recycle bin.
import { useCallback } from 'react';
import { OutlineRepository, useChapterWithContent } from '../../data';
import { Router } from '../../shell/router';
import { ActionSheets } from '../actions/actionSheets';
import { TrashDetailView } from './TrashDetailView';
import { useRouteParams } from './routeParams';

const goBack = () => Router.goBack();

export function OutlineTrashDetailScreen() {
  const { outlineId = '' } = useRouteParams<{ outlineId: string }>();
  const outline = OutlineRepository.useOutlineById(outlineId);
  const moreAction = useCallback(() => ActionSheets.openTrashOutlineMoreAction(outlineId, goBack), [outlineId]);
  return (
    <TrashDetailView testID="screen-OutlineTrashDetail" title={outline?.name} content={outline?.content ?? undefined} moreAction={moreAction} />
  );
}

export function ChapterTrashDetailScreen() {
  const { chapterId = '' } = useRouteParams<{ chapterId: string }>();
  const { chapter, content } = useChapterWithContent(chapterId);
  const moreAction = useCallback(() => ActionSheets.openTrashChapterMoreAction(chapterId, goBack), [chapterId]);
  return (
    <TrashDetailView testID="screen-ChapterTrashDetail" title={chapter?.name} content={content?.content ?? undefined} moreAction={moreAction} />
  );
}
