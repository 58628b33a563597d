import { afterEach, describe, expect, it, vi } from 'vitest';
import { renderDialogStack } from '../shell/testing/dialogStack';
import { act, waitFor } from '../foundation/testing/render';
import { Toast } from '../design';
import { AppActions } from '../account/appActions';
import { Router } from '../shell/router';
import { Updater, type UpdateOutcome, type UpdateProgress } from '../shell/updater';
import { NewVersionScreen } from './NewVersionScreen';

afterEach(() => vi.restoreAllMocks());

/** An update the test drives: progress reports and how it ends. */
function scriptedUpdate() {
  let report: UpdateProgress = () => {};
  let end: (outcome: UpdateOutcome) => void = () => {};
  const start = vi.spyOn(Updater, 'start').mockImplementation((_url, onProgress) => {
    report = onProgress;
    return new Promise((resolve) => (end = resolve));
  });
  return {
    start,
    report: (...args: Parameters<UpdateProgress>) => act(() => report(...args)),
    end: (outcome: UpdateOutcome) => act(() => end(outcome)),
  };
}

async function openDialog(params: Record<string, unknown>) {
  const stack = renderDialogStack({ dialogs: { NewVersion: NewVersionScreen } });
  await stack.open('NewVersion', () => Router.openNewVersion(params));
  const card = () => stack.container.querySelector<HTMLElement>('[data-testid="dialog-NewVersion"]')!;
  const hasButton = (text: string) => {
    try {
      stack.button(text);
      return true;
    } catch {
      return false;
    }
  };
  return { ...stack, card, hasButton };
}

const inPlace = { message: '新增导出为 zip\n修复若干问题', downloadUrl: 'https://example.invalid/yanzhou', forceUpdate: false };

describe('the new-version dialog', () => {
  it('shows the notes as they are, and only the update button for a forced update', async () => {
    const { card, hasButton } = await openDialog({ ...inPlace, forceUpdate: true });
    expect(card().textContent).toContain('更新说明:新增导出为 zip\n修复若干问题');
    expect(hasButton('暂不更新')).toBe(false);
    expect(hasButton('立即更新')).toBe(true);
  });

  it('updates in place once, with a percentage when the size is known and the megabytes when not', async () => {
    const update = scriptedUpdate();
    const { button, card } = await openDialog(inPlace);
    act(() => button('立即更新').click());
    expect(card().textContent).toContain('0%');
    act(() => button('0%').click());
    expect(update.start).toHaveBeenCalledTimes(1);
    expect(update.start.mock.calls[0][0]).toBe(inPlace.downloadUrl);

    update.report(40, 400, 1000);
    expect(card().textContent).toContain('40%');
    update.report(null, 3 * 1024 * 1024, null);
    expect(card().textContent).toContain('3.0 MB');
    expect(card().textContent).not.toMatch(/NaN|Infinity/);
  });

  it.each([
    ['the host has no update it can verify', 'none', '暂无可安装的更新，请稍后再试！'],
    ['the download or its check fails', 'failed', '更新失败，请稍后再试！'],
  ] as const)('gives the buttons back with an error when %s', async (_, outcome, text) => {
    const error = vi.spyOn(Toast, 'error');
    const update = scriptedUpdate();
    const { button, hasButton, routeNames } = await openDialog(inPlace);
    act(() => button('立即更新').click());
    update.report(80, 800, 1000);
    update.end(outcome);
    await waitFor(() => expect(error).toHaveBeenCalledWith(text));
    expect(hasButton('立即更新')).toBe(true);
    expect(hasButton('暂不更新')).toBe(true);
    act(() => button('暂不更新').click());
    await waitFor(() => expect(routeNames()).toEqual(['Home', 'Screen']));
  });

  it.each([
    ['a store link opens after the dialog has closed', 'market://details?id=yanzhou', 'openURL'],
    ['no link asks for a review, which is the website here', '', 'openReviewInStore'],
  ] as const)('without an http address, %s', async (_, downloadUrl, action) => {
    const opened = vi.spyOn(AppActions, action).mockResolvedValue();
    const start = vi.spyOn(Updater, 'start');
    const { button, routeNames } = await openDialog({ ...inPlace, downloadUrl });
    act(() => button('立即更新').click());
    expect(opened).not.toHaveBeenCalled();
    await waitFor(() => expect(opened).toHaveBeenCalled());
    expect(routeNames()).toEqual(['Home', 'Screen']);
    if (downloadUrl) expect(opened).toHaveBeenCalledWith(downloadUrl);
    expect(start).not.toHaveBeenCalled();
  });

  it('takes a second check result in place of the open one instead of stacking a dialog', async () => {
    const { card, routeNames } = await openDialog(inPlace);
    await act(async () => Router.openNewVersion({ ...inPlace, message: '第二次检查' }));
    await waitFor(() => expect(card().textContent).toContain('第二次检查'));
    expect(routeNames()).toEqual(['Home', 'Screen', 'NewVersion']);
  });
});
