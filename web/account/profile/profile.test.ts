import { describe, expect, it } from 'vitest';
import { Gender, type UserInfo } from '../loginState';
import { deviceIcon } from './deviceIcons';
import { isUnchangedOrInvalid, pictureChanged, profileBody } from './profileOptions';

const record: UserInfo = { uuid: 'u', nickName: '砚舟用户', gender: Gender.SECRET, age: 99, intro: '', avatar: 'http://x/a.jpg' };

describe('saving the profile', () => {
  it.each<[string, UserInfo, UserInfo, boolean]>([
    ['untouched', { ...record }, record, true],
    ['an emptied nickname', { ...record, nickName: '' }, record, true],
    ['a new nickname', { ...record, nickName: '新名字' }, record, false],
    ['a gender chosen where the record has none', { nickName: 'a', gender: Gender.MALE }, { nickName: 'a' }, false],
  ])('%s: save disabled %s', (_case, draft, opened, disabled) => {
    expect(isUnchangedOrInvalid(draft, opened)).toBe(disabled);
  });

  it.each<[string, UserInfo, UserInfo, string | undefined, object]>([
    ['only the changed nickname', { ...record, nickName: '新名字' }, record, undefined, { nickName: '新名字' }],
    ['a gender chosen for a record without one', { nickName: 'a', gender: Gender.MALE }, { nickName: 'a' }, undefined, { gender: Gender.MALE }],
    ['no gender when it was only shown as the default', { nickName: 'b' }, { nickName: 'a' }, undefined, { nickName: 'b' }],
    ['the uploaded picture', { ...record, avatar: 'blob:picked' }, record, 'http://x/new.jpg', { avatar: 'http://x/new.jpg' }],
  ])('sends %s', (_case, draft, opened, uploaded, body) => {
    expect(profileBody(draft, opened, uploaded)).toEqual(body);
  });

  it('counts a picture as changed only when one is set and differs', () => {
    expect(pictureChanged({ ...record, avatar: 'blob:picked' }, record)).toBe(true);
    expect(pictureChanged({ ...record }, record)).toBe(false);
    expect(pictureChanged({ ...record, avatar: '' }, { ...record, avatar: '' })).toBe(false);
  });
});

describe('device icons', () => {
  it.each([
    ['macos', 'device_desktop'],
    ['windows', 'device_desktop'],
    ['linux', 'device_desktop'],
    ['web', 'device_chrome'],
    ['android', 'device_mobile'],
    ['ios', 'device_iphone'],
    [undefined, 'device_default'],
    ['', 'device_default'],
  ])('%j shows %s', (platform, icon) => {
    expect(deviceIcon(platform)).toBe(icon);
  });
});
