// The confirmations asked before a destructive or binding step. Each opens the Alert route with its
// fixed texts; the deletion dialogs run their data-store operation themselves when confirmed, the
// others hand the confirmation back to the caller. Nothing here waits for the answer.
import { UiKit, Toast } from '../../design';
import {
  deleteBookAndChildren,
  deleteChapterAndContent,
  deleteOutlineAndContent,
  deleteSetupAndAttributes,
  deleteSetupById,
  deleteSetupCategoryAndChildren,
  deleteVolumeAndChildren,
  trashBookById,
  trashChapterById,
  trashChaptersAndVolumesByIds,
  trashSetupById,
  trashSetupCategoryAndSetups,
  trashVolumeAndChapters,
} from '../../data';
import { setClipboardText } from '../clipboard';
import { Router } from '../router';
import { AgreementLine } from './AgreementLine';
import type { AlertParams } from './dialogParams';
import { FailureTexts, runReported } from './reported';

type Callback = () => void;

/** A danger dialog that runs `operation` on submit and, once it has succeeded, `then`. */
function confirmDeletion(
  content: string,
  submitTitle: string,
  failure: string,
  operation: () => Promise<unknown>,
  then?: Callback,
): void {
  Router.openAlert({
    content,
    cancelTitle: '我再想想',
    submitTitle,
    danger: true,
    // The dialog is closed by now: a failure leaves the data as it was and says so in a toast.
    submit: () => runReported(operation, failure, then),
  });
}

const trash = (content: string, operation: () => Promise<unknown>, then?: Callback) =>
  confirmDeletion(content, '删除', FailureTexts.trash, operation, then);
const destroy = (content: string, operation: () => Promise<unknown>, then?: Callback) =>
  confirmDeletion(content, '永久删除', FailureTexts.delete, operation, then);

/** A danger dialog that hands the confirmation back to the caller. */
function confirmDanger(content: string, cancelTitle: string, submitTitle: string, submit: Callback, extra?: AlertParams): void {
  Router.openAlert({ content, cancelTitle, submitTitle, danger: true, submit, ...extra });
}

const cornetIdText =
  '砚舟号是砚舟唯一的身份标识，可用来登录砚舟账号。砚舟号在后续可登录更多第三方站点与App，砚舟号会伴随大家的创作生涯，成为新生代用户创作世界的专属通行证。\n\n注意：同一个账户有且只能有一个砚舟号，砚舟号一旦确定将不随绑定手机号变化而变化，请大家务必牢记自己的砚舟号。';

export const Alerts = {
  showTrashBook: (bookId: string) =>
    trash('确定要删除该书籍吗？书籍删除后，\n可从书籍回收站恢复。', () => trashBookById(bookId)),
  showDeleteBook: (bookId: string) =>
    destroy('永久删除后，书籍将无法恢复，\n是否确认删除？', () => deleteBookAndChildren(bookId)),
  showTrashVolume: (volumeId: string) =>
    trash('卷删除后，内部章节将一并删除，可通过章节回收站恢复，是否确认删除？', () => trashVolumeAndChapters(volumeId)),
  showDeleteVolume: (volumeId: string) =>
    destroy('永久删除后，所有章节将无法恢复，是否确认删除？', () => deleteVolumeAndChildren(volumeId)),
  showTrashChapter: (chapterId: string, then?: Callback) =>
    trash('章节删除后，可通过章节回收站恢复，\n是否确认删除？', () => trashChapterById(chapterId), then),
  showTrashChapters: (ids: readonly string[]) =>
    confirmDeletion(
      '确定要批量删除章节吗？章节删除后，可通过章节回收站恢复，是否确认删除？',
      '批量删除',
      FailureTexts.trash,
      () => trashChaptersAndVolumesByIds(ids),
    ),
  showDeleteChapter: (chapterId: string, then?: Callback) =>
    destroy('永久删除后，章节将无法恢复，\n是否确认删除？', () => deleteChapterAndContent(chapterId), then),
  showDeleteOutline: (outlineId: string, then?: Callback) =>
    destroy('永久删除后，大纲将无法恢复，\n是否确认删除？', () => deleteOutlineAndContent(outlineId), then),
  showTrashSetupCategory: (categoryId: string) =>
    trash('分类删除后，内部设定将一并删除，可通过设定回收站恢复，是否确认删除？', () =>
      trashSetupCategoryAndSetups(categoryId),
    ),
  showTrashSetup: (setupId: string) =>
    trash('设定删除后，可通过设定回收站恢复，\n是否确认删除？', () => trashSetupById(setupId)),
  showDeleteSetupCategory: (categoryId: string) =>
    destroy('永久删除后，所有设定将无法恢复，是否确认删除？', () => deleteSetupCategoryAndChildren(categoryId)),
  showDeleteSetup: (setupId: string, then?: Callback) =>
    destroy('永久删除后，设定将无法恢复，\n是否确认删除？', () => deleteSetupAndAttributes(setupId), then),
  showDeleteSetupAttribute: (attributeId: string) =>
    destroy('永久删除后，属性将无法恢复，\n是否确认删除？', () => deleteSetupById(attributeId)),

  showLogout: (confirm: Callback) =>
    confirmDanger('您确定要退出登录吗？', '取消', '确定', confirm, { contentContainerStyle: { minHeight: 60 } }),
  showAgreement: (agree: Callback) =>
    Router.openAlert({
      title: '用户协议及隐私政策',
      content: <AgreementLine />,
      cancelTitle: '不同意',
      submitTitle: '同意并登录',
      submit: agree,
      topContainerStyle: { paddingHorizontal: 10 },
      contentContainerStyle: { minHeight: 60 },
    }),
  showAboutCornetId: (cornetId?: string | number) =>
    Router.openAlert({
      title: '关于砚舟号',
      content: cornetIdText,
      cancelTitle: '我知道了',
      submitTitle: '复制砚舟号',
      titleStyle: UiKit.textStyles['font20-medium'],
      contentStyle: { textAlign: 'left' },
      submit: () => {
        if (cornetId === undefined || cornetId === '') return;
        void setClipboardText(String(cornetId));
        Toast.success('砚舟号已复制到粘贴板！');
      },
    }),
  showAccountDeactivate: (confirm: Callback) =>
    confirmDanger('账号注销成功后，将会删除所有相关数据，是否确认申请注销账号？', '我再想想', '申请注销', confirm, {
      title: '申请注销账号',
    }),
  showResetDataIndex: () =>
    confirmDanger(
      '此操作将清除当前数据关系，并重新建立数据索引，请在官方人员的指导下进行！',
      '我再想想',
      '继续操作',
      () => Toast.success('数据索引重建成功，请手动重启App！'),
      { title: '危险操作' },
    ),
  showUnBindQQ: (confirm: Callback) =>
    confirmDanger('您确定要解绑当前关联的QQ账号吗？', '我再想想', '确定解绑', confirm),
  showUnBindWX: (confirm: Callback) =>
    confirmDanger('您确定要解绑当前关联的微信账号吗？', '我再想想', '确定解绑', confirm),
  showUnBindApple: (confirm: Callback) =>
    confirmDanger('您确定要解绑当前关联的Apple账号吗？', '我再想想', '确定解绑', confirm),
  showBindInviterId: (confirm: Callback) =>
    confirmDanger('邀请码提交成功后不可再更改，\n是否确认提交邀请码？', '取消', '提交', confirm),
  showImportText: (confirm: Callback) =>
    confirmDanger('当前操作将会覆盖当前章节内容，\n是否确定继续导入文本？', '取消', '覆盖', confirm),
};
