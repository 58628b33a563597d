import { describe, expect, it } from 'vitest';
import type { UserInfo } from '../loginState';
import { bindingMessage, isLastWayIn, type BindingKind } from './bindings';

const wx = { unionIdWx: 'wx-id', wxNickName: '微信名' };
const qq = { unionIdQq: 'qq-id', qqNickName: 'QQ名' };
const apple = { unionIdApple: 'apple-id' };

describe('unbinding the last way in', () => {
  it.each<[string, UserInfo, BindingKind, boolean]>([
    ['only WeChat, no e-mail', { ...wx }, 'wx', true],
    ['only WeChat, an empty e-mail', { ...wx, email: '' }, 'wx', true],
    ['only WeChat, a malformed e-mail', { ...wx, email: 'not-an-address' }, 'wx', true],
    ['WeChat and a valid e-mail', { ...wx, email: 'writer@example.com' }, 'wx', false],
    ['WeChat and QQ', { ...wx, ...qq }, 'wx', false],
    ['only QQ', { ...qq }, 'qq', true],
    ['Apple and WeChat', { ...apple, ...wx }, 'apple', false],
    ['only Apple', { ...apple }, 'apple', true],
  ])('%s: unbinding %s is refused: %s', (_case, user, kind, refused) => {
    expect(isLastWayIn(user, kind)).toBe(refused);
  });
});

describe('the binding rows', () => {
  it.each<[UserInfo | undefined, BindingKind, string]>([
    [{ ...wx }, 'wx', '微信名'],
    [{ unionIdWx: 'wx-id', wxNickName: '' }, 'wx', '去绑定'],
    [{ ...qq }, 'qq', 'QQ名'],
    [{ ...apple }, 'apple', '已绑定'],
    [{}, 'apple', '去绑定'],
    [undefined, 'qq', '去绑定'],
  ])('%j shows %s as %j', (user, kind, message) => {
    expect(bindingMessage(user, kind)).toBe(message);
  });
});
