// Previous and next chapter of the book, across volumes. The switch itself is the route's: the
// Editor screen's chapter session saves the chapter being left before it reads the next one.
import { findNextChapterInBook, findPreviousChapterInBook } from '../data';
import { Toast } from '../design';
import { Router } from '../shell/router';

export type Direction = 'previous' | 'next';

const neighbourOf = { previous: findPreviousChapterInBook, next: findNextChapterInBook };
const noneLeft = { previous: '没有上一章节了', next: '没有下一章节了' };

let switching = false;

/** Opens the neighbouring chapter of `chapterId`, or warns at either end; a switch still on its way swallows another. */
export async function openAdjacentChapter(direction: Direction, bookId: string, chapterId: string): Promise<void> {
  if (switching) return;
  switching = true;
  try {
    const neighbour = await neighbourOf[direction](chapterId);
    if (neighbour) Router.openEditor({ bookId, chapterId: neighbour.id });
    else Toast.warning(noneLeft[direction]);
  } finally {
    switching = false;
  }
}
