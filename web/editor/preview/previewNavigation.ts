// Turning the preview's pages: the neighbouring live chapter of the book, across volumes, shown in
// the same preview screen, or a warning at either end.
import { findNextChapterInBook, findPreviousChapterInBook } from '../../data';
import { Toast } from '../../design';
import { Router } from '../../shell/router';

const neighbourOf = { previous: findPreviousChapterInBook, next: findNextChapterInBook };
const noneLeft = { previous: '没有上一章节了', next: '已经是最后一章节了' };

/** Opens the neighbour and returns true, or warns and returns false. */
export async function turnPreviewPage(direction: 'previous' | 'next', chapterId: string): Promise<boolean> {
  const neighbour = await neighbourOf[direction](chapterId);
  if (!neighbour) {
    Toast.warning(noneLeft[direction]);
    return false;
  }
  Router.openChapterPreview({ chapterId: neighbour.id });
  return true;
}
