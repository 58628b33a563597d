import '../foundation/testing/jsdom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act } from '../foundation/testing/render';
import { setBaseURL } from './api/apiClient';
import { ApiPaths } from './api/apiPaths';
import { renderWithQueries } from './api/testing/renderWithQueries';
import { startTestServers } from './api/testing/testServers';
import { codeButtonText, useVerificationCode, VerificationCodeType } from './verificationCode';

const servers = startTestServers();

beforeEach(() => {
  setBaseURL(servers.scripted.url);
  servers.scripted.requests.length = 0;
  // Only the countdown's interval is faked; the requests keep real time.
  vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
});
afterEach(() => vi.useRealTimers());

function renderCode() {
  const onSuccess = vi.fn();
  const onError = vi.fn();
  const view = renderWithQueries(() => useVerificationCode({ type: VerificationCodeType.UpdateEmail, onSuccess, onError }));
  return { ...view, onSuccess, onError };
}

describe('the verification-code countdown', () => {
  it.each([
    [false, 60, true, '验证码'],
    [true, 60, false, '剩余(60s)'],
    [true, 1, false, '剩余(1s)'],
    [false, 0, false, '重新获取'],
  ])('ticking %s at %i s, first send %s: %j', (ticking, seconds, firstSend, text) => {
    expect(codeButtonText(ticking, seconds, firstSend)).toBe(text);
  });

  it('counts from 60 down to 1 after a sent code, then offers to send again', async () => {
    servers.scripted.reply({ body: { status: 200, data: null } });
    const { result, settled, onSuccess } = renderCode();
    expect(result.current).toMatchObject({ text: '验证码', enabled: true });

    act(() => result.current.sendCode('writer@example.com'));
    await settled();
    expect(servers.scripted.requests.map((request) => [request.url, JSON.parse(request.body)])).toEqual([
      [ApiPaths.sendUpdateEmailCodePath, { account: 'writer@example.com' }],
    ]);
    expect(onSuccess).toHaveBeenCalledOnce();
    expect(result.current).toMatchObject({ text: '剩余(60s)', enabled: false });

    act(() => vi.advanceTimersByTime(59_000));
    expect(result.current).toMatchObject({ text: '剩余(1s)', enabled: false });
    act(() => vi.advanceTimersByTime(1000));
    expect(result.current).toMatchObject({ text: '重新获取', enabled: true });
    act(() => vi.advanceTimersByTime(5000));
    expect(result.current.text).toBe('重新获取');
  });

  it('does not count after a failed send and hands the failure over', async () => {
    servers.scripted.reply({ body: { status: 400, data: null, message: '请使用当前绑定的邮箱' } });
    const { result, settled, onError, onSuccess } = renderCode();
    act(() => result.current.sendCode('other@example.com'));
    await settled();
    expect(onSuccess).not.toHaveBeenCalled();
    expect(onError.mock.calls[0][0]).toMatchObject({ statusText: '请使用当前绑定的邮箱' });
    expect(result.current).toMatchObject({ text: '验证码', enabled: true });
  });
});
