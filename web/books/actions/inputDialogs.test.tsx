import '../../foundation/testing/jsdom';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { BookRepository, ChapterRepository, RecordStatus, SetupRepository, VolumeRepository } from '../../data';
import { openTestDatabase } from '../../data/testing';
import { SheetController, Toast } from '../../design';
import { waitFor } from '../../foundation/testing/waiting';
import { AppConfig } from '../../shell/appConfig';
import { WebPages } from '../../shell/dialogs/webPages';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { InputDialogs } from './inputDialogs';

beforeEach(() => {
  openTestDatabase();
  localStorage.clear();
  localStorage.setItem('ambit\\storage-token-key', 'logged-in');
});

type Dialog = Record<string, unknown> & { onSuccess: (text: string) => void };

/** Runs `open` and hands back the params it passed to the InputName route, if it opened. */
async function nameDialog(open: () => unknown): Promise<Dialog | undefined> {
  const navigate = vi.spyOn(Navigation, 'navigate').mockImplementation(() => {});
  navigate.mockClear();
  await open();
  const call = navigate.mock.calls.find(([name]) => name === 'InputName');
  return call?.[1] as Dialog | undefined;
}

const names = (rows: { name: string }[]) => rows.map((row) => row.name);

async function bookWithVolume() {
  const book = await BookRepository.saveBook({ name: '书' });
  const volume = await VolumeRepository.saveVolume({ name: '第三卷', parentId: book });
  return { book, volume };
}

describe('name dialogs', () => {
  it('creates a book with its first volume and chapter', async () => {
    const dialog = await nameDialog(InputDialogs.showCreateBook);
    expect(dialog).toMatchObject({ title: '新建书籍', buttonText: '创建书籍', placeholder: '请输入书籍名称', defaultValue: '' });
    dialog!.onSuccess(' 新书 ');
    await waitFor(async () => {
      const [book] = await BookRepository.findBooks();
      expect(book?.name).toBe('新书');
      expect(names(await VolumeRepository.findVolumesByParentId(book.id))).toEqual(['第一卷']);
    });
  });

  it('says so when the write after the dialog fails', async () => {
    const error = vi.spyOn(Toast, 'error').mockImplementation(() => {});
    const dialog = await nameDialog(() => InputDialogs.showModifySetupName({ name: '设', onSuccess: () => Promise.reject(new Error('locked')) }));
    dialog!.onSuccess('新名');
    await waitFor(() => expect(error).toHaveBeenCalledWith('保存失败！'));
  });

  it('sends a logged-out writer to the login screen instead', async () => {
    localStorage.removeItem('ambit\\storage-token-key');
    const navigate = vi.spyOn(Navigation, 'navigate').mockImplementation(() => {});
    InputDialogs.showCreateBook();
    expect(navigate.mock.calls).toEqual([['Auth', { screen: 'Login', params: undefined }]]);
  });

  it('proposes the next volume name, or "第一卷" for a book without volumes', async () => {
    const { book } = await bookWithVolume();
    const dialog = await nameDialog(() => InputDialogs.showCreateVolume(book));
    expect(dialog).toMatchObject({ title: '新建卷', buttonText: '创建卷', placeholder: '请输入卷名称', defaultValue: '第四卷' });
    dialog!.onSuccess('外传');
    await waitFor(async () => expect(names(await VolumeRepository.findVolumesByParentId(book))).toEqual(['第三卷', '外传']));

    const empty = await BookRepository.saveBook({ name: '空' });
    expect(await nameDialog(() => InputDialogs.showCreateVolume(empty))).toMatchObject({ defaultValue: '第一卷' });
  });

  it('creates a chapter and hands its id to the caller', async () => {
    const { volume } = await bookWithVolume();
    const created = vi.fn();
    const dialog = await nameDialog(() => InputDialogs.showCreateChapter(volume, created));
    expect(dialog).toMatchObject({ title: '新建章节', buttonText: '创建章节', placeholder: '请输入章节名称', defaultValue: '第一章' });
    dialog!.onSuccess('楔子');
    await waitFor(() => expect(created).toHaveBeenCalledOnce());
    const [chapter] = await ChapterRepository.findChaptersByParentId(volume);
    expect([chapter.name, chapter.id]).toEqual(['楔子', created.mock.calls[0][0]]);
  });

  it('renames a volume and a chapter from their current names', async () => {
    const { volume } = await bookWithVolume();
    const chapter = await ChapterRepository.saveChapter({ name: '旧章', parentId: volume });
    const volumeDialog = await nameDialog(() => InputDialogs.showRenameVolume(volume));
    const chapterDialog = await nameDialog(() => InputDialogs.showRenameChapter(chapter));
    expect(volumeDialog).toMatchObject({ title: '重命名', buttonText: '确定', placeholder: '请输入卷名称', defaultValue: '第三卷' });
    expect(chapterDialog).toMatchObject({ title: '重命名', buttonText: '确定', placeholder: '请输入章节名称', defaultValue: '旧章' });
    volumeDialog!.onSuccess('新卷');
    chapterDialog!.onSuccess('新章');
    await waitFor(async () => {
      expect((await VolumeRepository.findVolumeById(volume)).name).toBe('新卷');
      expect((await ChapterRepository.findChapterById(chapter)).name).toBe('新章');
    });
  });

  it('opens nothing when the record to rename is missing', async () => {
    expect(await nameDialog(() => InputDialogs.showRenameVolume('missing'))).toBeUndefined();
    expect(await nameDialog(() => InputDialogs.showRenameChapter('missing'))).toBeUndefined();
  });

  it('creates and renames the three levels of setups', async () => {
    const { book } = await bookWithVolume();
    const submit = async (open: () => unknown, expected: Record<string, unknown>, text: string) => {
      const dialog = await nameDialog(open);
      expect(dialog).toMatchObject({ buttonText: '确定', ...expected });
      dialog!.onSuccess(text);
    };
    /** The one setup under `parentId`, once it has been written. */
    const createdUnder = (parentId: string) =>
      waitFor(async () => {
        const rows = await SetupRepository.findSetupsByParentId(parentId);
        expect(rows).toHaveLength(1);
        return rows[0];
      });
    const nameOf = async (id: string) => (await SetupRepository.findSetupById(id)).name;
    await submit(() => InputDialogs.showCreateSetupCategory(book), { title: '新建设定分类', placeholder: '请输入设定分类名称', defaultValue: '新设定分类' }, '人物');
    const category = await createdUnder(book);
    await submit(() => InputDialogs.showCreateSetup(category.id), { title: '新建设定', placeholder: '请输入设定名称', defaultValue: '新设定' }, '主角');
    const setup = await createdUnder(category.id);
    await submit(() => InputDialogs.showCreateSetupAttribute({ setupId: setup.id }), { title: '新建属性', placeholder: '请输入属性名称', defaultValue: '新属性' }, '年龄');
    const attribute = await createdUnder(setup.id);
    expect([category.name, setup.name, attribute.name]).toEqual(['人物', '主角', '年龄']);

    await submit(() => InputDialogs.showModifySetupCategoryName(category), { title: '修改设定分类名称', placeholder: '请输入设定分类名称', defaultValue: '人物' }, '角色');
    await submit(() => InputDialogs.showModifySetupAttributeName(attribute), { title: '修改属性名称', placeholder: '请输入属性名称', defaultValue: '年龄' }, '岁数');
    await waitFor(async () => expect([await nameOf(category.id), await nameOf(attribute.id)]).toEqual(['角色', '岁数']));

    const onSuccess = vi.fn();
    await submit(() => InputDialogs.showModifySetupName({ name: '主角', onSuccess }), { title: '修改设定名称', placeholder: '请输入设定名称', defaultValue: '主角' }, '配角');
    await waitFor(() => expect(onSuccess).toHaveBeenCalledWith('配角'));
  });
});

describe('releasing a volume', () => {
  it('moves the chapters into the chosen volume and trashes the released one', async () => {
    const { book, volume } = await bookWithVolume();
    const target = await VolumeRepository.saveVolume({ name: '第四卷', parentId: book });
    await VolumeRepository.saveVolume({ name: '第五卷', parentId: book });
    const moved = await ChapterRepository.saveChapter({ name: '章', parentId: volume });
    const choose = vi.spyOn(Router, 'openChooseList').mockImplementation(() => {});
    await InputDialogs.showReleaseVolume(volume);
    const params = choose.mock.calls[0][0] as { title: string; data: string[]; defaultIndex?: number; onSelectedIndex: (i: number) => void };
    expect([params.title, params.data, params.defaultIndex]).toEqual(['释放卷', ['第四卷', '第五卷'], undefined]);
    params.onSelectedIndex(0);
    await waitFor(async () => expect((await VolumeRepository.findVolumeById(volume)).status).toBe(RecordStatus.Trash));
    expect((await ChapterRepository.findChapterById(moved)).parentId).toBe(target);
    expect((await ChapterRepository.findChapterById(moved)).status).toBe(RecordStatus.Normal);
  });

  it('refuses to release a book’s only volume', async () => {
    const { volume } = await bookWithVolume();
    const warning = vi.spyOn(Toast, 'warning').mockImplementation(() => {});
    const choose = vi.spyOn(Router, 'openChooseList').mockImplementation(() => {});
    await InputDialogs.showReleaseVolume(volume);
    expect(warning).toHaveBeenCalledWith('当前仅有一个卷，不可释放！');
    expect(choose).not.toHaveBeenCalled();
    expect((await VolumeRepository.findVolumeById(volume)).status).toBe(RecordStatus.Normal);
  });
});

describe('other dialogs and web pages', () => {
  it('opens the choice list without a login', () => {
    localStorage.removeItem('ambit\\storage-token-key');
    const navigate = vi.spyOn(Navigation, 'navigate').mockImplementation(() => {});
    const params = { title: '选择', data: ['a'], onSelectedIndex: () => {} };
    InputDialogs.showChooseList(params);
    expect(navigate).toHaveBeenCalledWith('ChooseList', params);
  });

  it.each([
    ['showWebSite', () => WebPages.showWebSite(), AppConfig.APP_WEBSITE],
    ['showAgreement', () => WebPages.showAgreement(), `${AppConfig.APP_WEBSITE}/agreement`],
    ['showPrivacy', () => WebPages.showPrivacy(), `${AppConfig.APP_WEBSITE}/privacy`],
    ['showProtocol', () => WebPages.showProtocol('ipr'), `${AppConfig.APP_WEBSITE}/ipr`],
  ])('%s shows %s in the sheet', (_, show, address) => {
    const sheet = vi.spyOn(SheetController, 'showWebView').mockImplementation(() => {});
    show();
    expect(sheet).toHaveBeenCalledExactlyOnceWith(address);
  });
});
