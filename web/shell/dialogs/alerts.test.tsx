import '../../foundation/testing/jsdom';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import {
  BookRepository,
  ChapterRepository,
  ContentRepository,
  OutlineRepository,
  RecordStatus,
  SetupRepository,
  VolumeRepository,
} from '../../data';
import { openTestDatabase } from '../../data/testing';
import { Toast } from '../../design';
import { Router } from '../router';
import { Alerts } from './alerts';

const { Normal: N, Trash: T, Delete: D } = RecordStatus;

beforeEach(() => {
  openTestDatabase();
});

/** Opens a dialog and hands back the params it passed to the Alert route. */
function opened(open: () => void): Record<string, unknown> & { submit: () => unknown } {
  const openAlert = vi.spyOn(Router, 'openAlert').mockImplementation(() => {});
  openAlert.mockClear();
  open();
  expect(openAlert).toHaveBeenCalledOnce();
  return openAlert.mock.calls[0][0] as Record<string, unknown> & { submit: () => unknown };
}

/** One of each record a deletion dialog can act on. */
async function records() {
  const book = await BookRepository.saveBook({ name: '书' });
  const volume = await VolumeRepository.saveVolume({ name: '卷', parentId: book });
  const otherVolume = await VolumeRepository.saveVolume({ name: '卷二', parentId: book });
  const chapter = await ChapterRepository.saveChapter({ name: '章', parentId: volume });
  const otherChapter = await ChapterRepository.saveChapter({ name: '章二', parentId: otherVolume });
  await ContentRepository.saveContent({ id: chapter, content: '正文' });
  const outline = await OutlineRepository.saveOutline({ name: '纲', content: '', parentId: book });
  const category = await SetupRepository.saveSetup({ parentId: book, name: '类' });
  const setup = await SetupRepository.saveSetup({ parentId: category, name: '设' });
  const attribute = await SetupRepository.saveSetup({ parentId: setup, name: '性' });
  return { book, volume, otherVolume, chapter, otherChapter, outline, category, setup, attribute };
}
type Records = Awaited<ReturnType<typeof records>>;

const status = {
  book: async (id: string) => (await BookRepository.findBookById(id)).status,
  volume: async (id: string) => (await VolumeRepository.findVolumeById(id)).status,
  chapter: async (id: string) => (await ChapterRepository.findChapterById(id)).status,
  outline: async (id: string) => (await OutlineRepository.findOutlineById(id)).status,
  setup: async (id: string) => (await SetupRepository.findSetupById(id)).status,
};

describe('deletion dialogs', () => {
  it.each<[string, (r: Records) => void, string, string, (r: Records) => Promise<unknown>[], RecordStatus[]]>([
    ['showTrashBook', (r) => Alerts.showTrashBook(r.book), '确定要删除该书籍吗？书籍删除后，\n可从书籍回收站恢复。', '删除', (r) => [status.book(r.book), status.volume(r.volume)], [T, N]],
    ['showDeleteBook', (r) => Alerts.showDeleteBook(r.book), '永久删除后，书籍将无法恢复，\n是否确认删除？', '永久删除', (r) => [status.book(r.book), status.chapter(r.chapter), status.setup(r.attribute)], [D, D, D]],
    ['showTrashVolume', (r) => Alerts.showTrashVolume(r.volume), '卷删除后，内部章节将一并删除，可通过章节回收站恢复，是否确认删除？', '删除', (r) => [status.volume(r.volume), status.chapter(r.chapter), status.volume(r.otherVolume)], [T, T, N]],
    ['showDeleteVolume', (r) => Alerts.showDeleteVolume(r.volume), '永久删除后，所有章节将无法恢复，是否确认删除？', '永久删除', (r) => [status.volume(r.volume)], [N]],
    ['showTrashChapters', (r) => Alerts.showTrashChapters([r.chapter, r.otherVolume]), '确定要批量删除章节吗？章节删除后，可通过章节回收站恢复，是否确认删除？', '批量删除', (r) => [status.chapter(r.chapter), status.volume(r.otherVolume), status.chapter(r.otherChapter)], [T, T, N]],
    ['showTrashSetupCategory', (r) => Alerts.showTrashSetupCategory(r.category), '分类删除后，内部设定将一并删除，可通过设定回收站恢复，是否确认删除？', '删除', (r) => [status.setup(r.category), status.setup(r.setup)], [T, T]],
    ['showTrashSetup', (r) => Alerts.showTrashSetup(r.setup), '设定删除后，可通过设定回收站恢复，\n是否确认删除？', '删除', (r) => [status.setup(r.setup), status.setup(r.category)], [T, N]],
    ['showDeleteSetupCategory', (r) => Alerts.showDeleteSetupCategory(r.category), '永久删除后，所有设定将无法恢复，是否确认删除？', '永久删除', (r) => [status.setup(r.category)], [N]],
    ['showDeleteSetupAttribute', (r) => Alerts.showDeleteSetupAttribute(r.attribute), '永久删除后，属性将无法恢复，\n是否确认删除？', '永久删除', (r) => [status.setup(r.attribute), status.setup(r.setup)], [D, N]],
  ])('%s asks with its texts and changes the data only when confirmed', async (_, open, content, submitTitle, read, after) => {
    const r = await records();
    const before = await Promise.all(read(r));
    const params = opened(() => open(r));
    expect(params).toMatchObject({ content, cancelTitle: '我再想想', submitTitle, danger: true });
    expect(params.title).toBeUndefined();
    expect(await Promise.all(read(r))).toEqual(before);
    // The submit's promise settles once the operation has reached the database.
    await params.submit();
    expect(await Promise.all(read(r))).toEqual(after);
  });

  it.each<[string, (id: string, then: () => void) => void, keyof Records, string, (r: Records) => Promise<unknown>]>([
    ['showTrashChapter', Alerts.showTrashChapter, 'chapter', '章节删除后，可通过章节回收站恢复，\n是否确认删除？', (r) => status.chapter(r.chapter)],
    ['showDeleteChapter', Alerts.showDeleteChapter, 'chapter', '永久删除后，章节将无法恢复，\n是否确认删除？', (r) => status.chapter(r.chapter)],
    ['showDeleteOutline', Alerts.showDeleteOutline, 'outline', '永久删除后，大纲将无法恢复，\n是否确认删除？', (r) => status.outline(r.outline)],
    ['showDeleteSetup', Alerts.showDeleteSetup, 'setup', '永久删除后，设定将无法恢复，\n是否确认删除？', (r) => status.setup(r.setup)],
  ])('%s runs the caller’s step only after the change, and not when it fails, which it says', async (_, show, key, content, read) => {
    const r = await records();
    const seen: unknown[] = [];
    const params = opened(() => show(r[key], () => seen.push(read(r))));
    expect(params).toMatchObject({ content, cancelTitle: '我再想想', danger: true });
    await params.submit();
    expect(await Promise.all(seen)).toEqual([await read(r)]);
    expect(await read(r)).not.toBe(N);

    const then = vi.fn();
    const error = vi.spyOn(Toast, 'error').mockImplementation(() => {});
    await opened(() => show('missing-id', then)).submit();
    expect(then).not.toHaveBeenCalled();
    expect(error).toHaveBeenCalledWith('删除失败！');
  });
});

describe('account and other dialogs', () => {
  it.each<[string, (confirm: () => void) => void, Record<string, unknown>]>([
    ['showLogout', Alerts.showLogout, { content: '您确定要退出登录吗？', cancelTitle: '取消', submitTitle: '确定', danger: true, contentContainerStyle: { minHeight: 60 } }],
    ['showAccountDeactivate', Alerts.showAccountDeactivate, { title: '申请注销账号', content: '账号注销成功后，将会删除所有相关数据，是否确认申请注销账号？', cancelTitle: '我再想想', submitTitle: '申请注销', danger: true }],
    ['showUnBindQQ', Alerts.showUnBindQQ, { content: '您确定要解绑当前关联的QQ账号吗？', cancelTitle: '我再想想', submitTitle: '确定解绑', danger: true }],
    ['showUnBindWX', Alerts.showUnBindWX, { content: '您确定要解绑当前关联的微信账号吗？', cancelTitle: '我再想想', submitTitle: '确定解绑', danger: true }],
    ['showUnBindApple', Alerts.showUnBindApple, { content: '您确定要解绑当前关联的Apple账号吗？', cancelTitle: '我再想想', submitTitle: '确定解绑', danger: true }],
    ['showBindInviterId', Alerts.showBindInviterId, { content: '邀请码提交成功后不可再更改，\n是否确认提交邀请码？', cancelTitle: '取消', submitTitle: '提交', danger: true }],
    ['showImportText', Alerts.showImportText, { content: '当前操作将会覆盖当前章节内容，\n是否确定继续导入文本？', cancelTitle: '取消', submitTitle: '覆盖', danger: true }],
    ['showAgreement', Alerts.showAgreement, { title: '用户协议及隐私政策', cancelTitle: '不同意', submitTitle: '同意并登录', topContainerStyle: { paddingHorizontal: 10 }, contentContainerStyle: { minHeight: 60 } }],
  ])('%s asks with its texts and hands the confirmation back', (_, show, expected) => {
    const confirm = vi.fn();
    const params = opened(() => show(confirm));
    expect(params).toMatchObject(expected);
    expect(confirm).not.toHaveBeenCalled();
    params.submit();
    expect(confirm).toHaveBeenCalledOnce();
  });

  it('copies a given account number, and only closes without one', async () => {
    const writeText = vi.fn(async () => {});
    vi.stubGlobal('navigator', { ...navigator, clipboard: { writeText } });
    const success = vi.spyOn(Toast, 'success').mockImplementation(() => {});
    const params = opened(() => Alerts.showAboutCornetId(10086));
    expect(params).toMatchObject({ title: '关于砚舟号', cancelTitle: '我知道了', submitTitle: '复制砚舟号', contentStyle: { textAlign: 'left' } });
    expect(params.content).toMatch(/^砚舟号是砚舟唯一的身份标识.*\n\n注意：同一个账户/s);
    params.submit();
    expect(writeText).toHaveBeenCalledWith('10086');
    expect(success).toHaveBeenCalledWith('砚舟号已复制到粘贴板！');

    writeText.mockClear();
    success.mockClear();
    opened(() => Alerts.showAboutCornetId('')).submit();
    expect(writeText).not.toHaveBeenCalled();
    expect(success).not.toHaveBeenCalled();
  });

  it('only reports success for the data-index reset', async () => {
    const r = await records();
    const success = vi.spyOn(Toast, 'success').mockImplementation(() => {});
    const params = opened(() => Alerts.showResetDataIndex());
    expect(params).toMatchObject({ title: '危险操作', cancelTitle: '我再想想', submitTitle: '继续操作', danger: true });
    params.submit();
    expect(success).toHaveBeenCalledWith('数据索引重建成功，请手动重启App！');
    expect(await BookRepository.findBooks()).toHaveLength(1);
    expect(await status.chapter(r.chapter)).toBe(N);
  });
});
