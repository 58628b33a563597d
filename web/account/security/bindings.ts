// The WeChat, QQ and Apple rows of the account screen: whether each is bound, what its row says,
// and whether unbinding it would leave the account without a way in.
import type { UserInfo } from '../loginState';
import { isEmail } from '../validators';

export type BindingKind = 'wx' | 'qq' | 'apple';

export const bindingKinds: readonly BindingKind[] = ['wx', 'qq', 'apple'];

export const bindingTexts: Record<BindingKind, { row: string; lastWayIn: string; unbound: string }> = {
  wx: { row: '微信', lastWayIn: '当前微信为唯一登录账号，不可解绑！', unbound: '微信解绑成功！' },
  qq: { row: ' QQ', lastWayIn: '当前QQ为唯一登录账号，不可解绑！', unbound: 'QQ解绑成功！' },
  apple: { row: 'Apple', lastWayIn: '当前Apple账号为唯一登录账号，不可解绑！', unbound: 'Apple账号解绑成功！' },
};

const unionIds: Record<BindingKind, keyof UserInfo> = { wx: 'unionIdWx', qq: 'unionIdQq', apple: 'unionIdApple' };

export const isBound = (user: UserInfo | undefined, kind: BindingKind): boolean => !!user?.[unionIds[kind]];

/** The message at the row's right: the bound account's name (Apple: "已绑定"), or "去绑定". */
export function bindingMessage(user: UserInfo | undefined, kind: BindingKind): string {
  if (kind === 'apple') return isBound(user, 'apple') ? '已绑定' : '去绑定';
  const name = kind === 'wx' ? user?.wxNickName : user?.qqNickName;
  return name ? name : '去绑定';
}

/**
 * True when `kind` is the account's only way in. The e-mail counts only when it is a valid
 * address: a malformed value cannot be logged in with.
 */
export function isLastWayIn(user: UserInfo | undefined, kind: BindingKind): boolean {
  const others = bindingKinds.filter((other) => other !== kind).some((other) => isBound(user, other));
  return !others && !isEmail(user?.email);
}
