// First: it fills in what jsdom lacks before the page's libraries load.
import '../../foundation/testing/jsdom';
import { describe, expect, it, vi } from 'vitest';
import { Toast } from '../../design';
import { PermissionService } from '../permissions';
import { PermissionPrompts } from './PermissionPrompts';

describe('PermissionPrompts on the desktop', () => {
  it('resolves both questions at once and shows nothing', async () => {
    const shown = [vi.spyOn(Toast, 'warning'), vi.spyOn(Toast, 'error')];
    const done = vi.fn();
    await PermissionPrompts.requestPhotoPermission();
    await PermissionPrompts.requestPermissions([], done);
    expect(done).toHaveBeenCalledOnce();
    for (const toast of shown) expect(toast).not.toHaveBeenCalled();
  });

  it('shows a failed request as an error and does not go on', async () => {
    vi.spyOn(PermissionService, 'requestPermissions').mockRejectedValueOnce(new Error('无法打开系统设置'));
    const error = vi.spyOn(Toast, 'error').mockImplementation(() => {});
    const done = vi.fn();
    await PermissionPrompts.requestPermissions(['camera'], done);
    expect(error).toHaveBeenCalledWith('无法打开系统设置');
    expect(done).not.toHaveBeenCalled();
  });

  it('keeps its explanation up until dismissed and lets the prompt come only once it is shown', async () => {
    let shown = () => {};
    const warning = vi.spyOn(Toast, 'warning').mockImplementation((_text, options) => void (shown = options!.onShown!));
    const proceed = vi.fn();
    vi.spyOn(PermissionService, 'requestPhotoPermission').mockImplementationOnce(async (options) => {
      options?.onMessage?.('需要访问相册', proceed);
    });
    await PermissionPrompts.requestPhotoPermission();
    expect(warning).toHaveBeenCalledWith('需要访问相册', expect.objectContaining({ duration: 0 }));
    expect(proceed).not.toHaveBeenCalled();
    shown();
    expect(proceed).toHaveBeenCalledOnce();
  });
});
