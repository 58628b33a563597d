import '../../foundation/testing/jsdom';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { BookRepository, ChapterRepository, OutlineRepository, RecordStatus, VolumeRepository } from '../../data';
import { openTestDatabase } from '../../data/testing';
import { MenuController, Toast, UiKit } from '../../design';
import { waitFor } from '../../foundation/testing/waiting';
import type { ActionSheetItem, MoreActionParams } from '../../shell/dialogs/actionSheetItem';
import { registerSharePreviews, ShareTexts } from '../../shell/dialogs/shareSheet';
import { Files } from '../../shell/files';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { BookService } from '../BookService';
import { ActionSheets } from './actionSheets';
import { ContextMenus } from './contextMenus';

const tokenKey = 'ambit\\storage-token-key';

beforeEach(() => {
  openTestDatabase();
  localStorage.clear();
  vi.restoreAllMocks();
});

/** Every route the code under test opens, by name, with its params; nothing is shown. */
function routes() {
  const navigate = vi.spyOn(Navigation, 'navigate').mockImplementation(() => {});
  navigate.mockClear();
  return () => navigate.mock.calls.map(([name, params]) => [name, params] as [string, Record<string, unknown>]);
}

/** Opens a sheet and hands back its params. */
async function openedSheet(open: () => unknown): Promise<MoreActionParams> {
  const opened = routes();
  await open();
  const sheets = opened().filter(([name]) => name === 'MoreAction');
  expect(sheets).toHaveLength(1);
  return sheets[0][1] as unknown as MoreActionParams;
}

const item = (sheet: MoreActionParams, text: string): ActionSheetItem => sheet.items.flat().find((row) => row.text === text)!;
/**
 * Lets what a press started run on for a while. Only for showing that a press did NOT do something,
 * which no later event proves; what a press does is waited for.
 */
const idle = () => new Promise((resolve) => setTimeout(resolve, 50));

async function bookWithChapter(name = '书') {
  const bookId = await BookRepository.saveBook({ name });
  const volumeId = await VolumeRepository.saveVolume({ name: '卷', parentId: bookId });
  const chapterId = await ChapterRepository.saveChapter({ name: '章', parentId: volumeId });
  return { bookId, volumeId, chapterId };
}

describe('the shelf sheet', () => {
  it('offers sorting only with more than one book', async () => {
    await BookRepository.saveBook({ name: '一' });
    const one = await openedSheet(ActionSheets.openBookShelfMoreAction);
    expect(one.items.map((row) => row.map((entry) => entry.text))).toEqual([['新建书籍', '导入书籍', '书籍回收站']]);
    await BookRepository.saveBook({ name: '二' });
    const two = await openedSheet(ActionSheets.openBookShelfMoreAction);
    expect(two.items.map((row) => row.map((entry) => entry.text))).toEqual([['新建书籍', '书籍排序', '导入书籍', '书籍回收站']]);
  });

  it('sends a logged-out import to the login screen and drops it', async () => {
    const choose = vi.spyOn(Files, 'importZipFile').mockResolvedValue(new Uint8Array());
    const sheet = await openedSheet(ActionSheets.openBookShelfMoreAction);
    const opened = routes();
    item(sheet, '导入书籍').onPress!();
    expect(opened()).toEqual([['Auth', expect.objectContaining({ screen: 'Login' })]]);
    localStorage.setItem(tokenKey, 'logged-in');
    await idle();
    expect(choose).not.toHaveBeenCalled();
    item(sheet, '导入书籍').onPress!();
    expect(choose).toHaveBeenCalledOnce();
  });
});

describe('the chapter list sheet', () => {
  it('colours "倒序排列" by the order at opening, and a press toggles it', async () => {
    const { bookId } = await bookWithChapter();
    const colors = UiKit.runtimeTheme.colors;
    const before = await openedSheet(() => ActionSheets.openBookChapterMoreAction(bookId));
    expect(item(before, '倒序排列').iconColor).toBe(colors.text.primary);
    item(before, '倒序排列').onPress!();
    expect(BookService.isBookChapterReverse()).toBe(true);
    const after = await openedSheet(() => ActionSheets.openBookChapterMoreAction(bookId));
    expect(item(after, '倒序排列').iconColor).toBe(colors.semantic.brand);
    expect(item(before, '倒序排列').iconColor).toBe(colors.text.primary);
  });
});

describe('the editor sheet', () => {
  it('without a chapter has no header, and its chapter items do nothing', async () => {
    const writeText = vi.fn(async () => {});
    vi.stubGlobal('navigator', { ...navigator, clipboard: { writeText } });
    const sheet = await openedSheet(() => ActionSheets.openEditorMoreAction());
    expect(sheet.header).toBeFalsy();
    expect(sheet.items.map((row) => row.length)).toEqual([7, 7]);
    const opened = routes();
    const alert = vi.spyOn(Router, 'openAlert');
    for (const text of ['复制标题', '复制正文', '本地快照', '云端备份', '新建章节', '章节预览', '分享章节', '导出章节', '详细信息', '删除章节']) {
      item(sheet, text).onPress!();
    }
    await idle();
    expect(opened()).toEqual([]);
    expect(alert).not.toHaveBeenCalled();
    expect(writeText).not.toHaveBeenCalled();
  });

  it('with a chapter shows its header, and copies its title', async () => {
    const writeText = vi.fn(async () => {});
    vi.stubGlobal('navigator', { ...navigator, clipboard: { writeText } });
    const success = vi.spyOn(Toast, 'success').mockImplementation(() => {});
    const { chapterId } = await bookWithChapter();
    const sheet = await openedSheet(() => ActionSheets.openEditorMoreAction(chapterId));
    expect(sheet.header).toBeTruthy();
    item(sheet, '复制标题').onPress!();
    await waitFor(() => expect(success).toHaveBeenCalledWith('已复制到剪贴板！'));
    expect(writeText).toHaveBeenCalledWith('章');
  });

  it('opens nothing for a chapter that cannot be read', async () => {
    const opened = routes();
    await expect(ActionSheets.openEditorMoreAction('missing')).rejects.toThrow();
    expect(opened()).toEqual([]);
  });
});

describe('trashing an outline', () => {
  it.each([
    ['the sheet', async (id: string) => item(await openedSheet(() => ActionSheets.openBookOutlineItemMoreAction(id)), '删除大纲').onPress!()],
    ['the menu', async (id: string) => menuItem(() => ContextMenus.showOutlineItemMenu({ x: 1, y: 1 }, id), '删除大纲').onPress!()],
  ])('from %s happens without asking', async (_, press) => {
    const bookId = await BookRepository.saveBook({ name: '书' });
    const outlineId = await OutlineRepository.saveOutline({ name: '纲', content: '', parentId: bookId });
    const alert = vi.spyOn(Router, 'openAlert');
    await press(outlineId);
    await waitFor(async () => expect((await OutlineRepository.findOutlineById(outlineId)).status).toBe(RecordStatus.Trash));
    expect(alert).not.toHaveBeenCalled();
  });
});

type Groups = { title: string; danger?: boolean; onPress?: () => void }[][];
function shownMenu(show: () => void): Groups {
  const menu = vi.spyOn(MenuController, 'show').mockImplementation(() => {});
  menu.mockClear();
  show();
  expect(menu).toHaveBeenCalledOnce();
  return menu.mock.calls[0][1] as Groups;
}
const menuItem = (show: () => void, title: string) => shownMenu(show).flat().find((entry) => entry.title === title)!;

describe('the shelf menus', () => {
  it('show three groups for a book and one group of four for the shelf', () => {
    const titles = (groups: Groups) => groups.map((group) => group.map((entry) => entry.title));
    expect(titles(shownMenu(() => ContextMenus.showBookMenu({ x: 10, y: 20 }, 'book')))).toEqual([
      ['书籍信息', '书籍预览'],
      ['书籍排序', '导出书籍', '章节回收站'],
      ['删除书籍'],
    ]);
    expect(titles(shownMenu(() => ContextMenus.showBookMenu({ x: 10, y: 20 })))).toEqual([['新建书籍', '书籍排序', '导入书籍', '书籍回收站']]);
  });

  it('start an import from the shelf menu while logged out', () => {
    const choose = vi.spyOn(Files, 'importZipFile').mockReturnValue(new Promise(() => {}));
    menuItem(() => ContextMenus.showBookMenu({ x: 0, y: 0 }), '导入书籍').onPress!();
    expect(choose).toHaveBeenCalledOnce();
  });
});

describe('a failing operation says so', () => {
  const point = { x: 0, y: 0 };
  it.each<[string, () => Promise<() => void>, string]>([
    ['restoring a book from its sheet', async () => item(await openedSheet(() => ActionSheets.openTrashBookMoreAction('missing')), '恢复书籍').onPress!, '恢复失败！'],
    ['restoring a chapter from its sheet', async () => item(await openedSheet(() => ActionSheets.openTrashChapterMoreAction('missing')), '恢复章节').onPress!, '恢复失败！'],
    ['restoring a volume from its menu', async () => menuItem(() => ContextMenus.showTrashVolumeMenu(point, 'missing'), '恢复全部').onPress!, '恢复失败！'],
    ['restoring a setup from its menu', async () => menuItem(() => ContextMenus.showTrashSetupItemMenu(point, 'missing'), '恢复设定').onPress!, '恢复失败！'],
    ['trashing an outline from its sheet', async () => item(await openedSheet(() => ActionSheets.openBookOutlineItemMoreAction('missing')), '删除大纲').onPress!, '删除失败！'],
  ])('%s', async (_, pressed, text) => {
    const error = vi.spyOn(Toast, 'error').mockImplementation(() => {});
    (await pressed())();
    await waitFor(() => expect(error).toHaveBeenCalledWith(text));
  });

  it('a restore runs the caller’s step only once it has worked', async () => {
    const { chapterId } = await bookWithChapter();
    await ChapterRepository.trashChapterById(chapterId);
    const then = vi.fn();
    item(await openedSheet(() => ActionSheets.openTrashChapterMoreAction(chapterId, then)), '恢复章节').onPress!();
    await waitFor(() => expect(then).toHaveBeenCalled());
    expect(then).toHaveBeenCalledOnce();
    expect((await ChapterRepository.findChapterById(chapterId)).status).toBe(RecordStatus.Normal);
  });
});

describe('the share sheets', () => {
  // A stand-in image that delivers its capture as soon as it is drawn.
  const png = new Blob([new Uint8Array([0x89, 0x50])], { type: 'image/png' });
  let deliver: ((url: string, image: Blob) => void) | undefined;
  beforeEach(() => {
    deliver = undefined;
    const Preview = ({ onCapture }: { onCapture: (url: string, image: Blob) => void }) => {
      deliver = onCapture;
      return null;
    };
    registerSharePreviews({ statistics: async () => Preview, chapter: async () => Preview });
  });

  it('saves the chapter image under its volume and chapter name once captured, and says so', async () => {
    const save = vi.spyOn(Files, 'downloadFileByBlob').mockResolvedValue();
    const success = vi.spyOn(Toast, 'success').mockImplementation(() => {});
    const error = vi.spyOn(Toast, 'error').mockImplementation(() => {});
    const { chapterId } = await bookWithChapter();
    const sheet = await openedSheet(() => ActionSheets.openShareChapterAction(chapterId));
    expect(sheet.items).toEqual([[expect.objectContaining({ icon: 'photo', text: '保存本地', iconSize: 36 })]]);

    // Pressed before the image has arrived: nothing is saved.
    item(sheet, '保存本地').onPress!();
    await waitFor(() => expect(error).toHaveBeenCalledWith(ShareTexts.notReady));
    expect(save).not.toHaveBeenCalled();

    // The preview is an element of the registered image: draw it the way React would.
    const element = sheet.preview!() as { type: (props: object) => null; props: object };
    element.type(element.props);
    deliver!('blob:x', png);
    item(sheet, '保存本地').onPress!();
    await waitFor(() => expect(success).toHaveBeenCalledWith('图片保存成功！'));
    expect(save).toHaveBeenCalledWith(png, '卷_章.png');
  });

  it('forgets the last image when another sheet opens, and reports a failed write', async () => {
    const save = vi.spyOn(Files, 'downloadFileByBlob').mockRejectedValue(new Error('disk full'));
    const success = vi.spyOn(Toast, 'success').mockImplementation(() => {});
    const error = vi.spyOn(Toast, 'error').mockImplementation(() => {});
    const first = await openedSheet(ActionSheets.openShareStatisticsAction);
    const element = first.preview!() as { type: (props: object) => null; props: object };
    element.type(element.props);
    deliver!('blob:x', png);
    const second = await openedSheet(ActionSheets.openShareStatisticsAction);
    item(second, '保存本地').onPress!();
    await waitFor(() => expect(error).toHaveBeenLastCalledWith(ShareTexts.notReady));
    expect(save).not.toHaveBeenCalled();

    const shown = second.preview!() as { type: (props: object) => null; props: object };
    shown.type(shown.props);
    deliver!('blob:y', png);
    item(second, '保存本地').onPress!();
    await waitFor(() => expect(error).toHaveBeenLastCalledWith(ShareTexts.saveFailed));
    expect(save).toHaveBeenCalledWith(png, '码字统计.png');
    expect(success).not.toHaveBeenCalled();
  });
});
