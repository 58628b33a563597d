// The choices of the profile editor and the request its "保存" sends.
import { isEqual } from 'lodash';
import type { UpdateUserInfoBody } from '../api/userHooks';
import { AgeGroup, Gender, type UserInfo } from '../loginState';

export const genderOptions = [
  { value: Gender.MALE, label: '男' },
  { value: Gender.FEMALE, label: '女' },
  { value: Gender.SECRET, label: '就不告诉你' },
];

export const ageOptions = [
  { value: AgeGroup.SIXTIES, label: '60后' },
  { value: AgeGroup.SEVENTIES, label: '70后' },
  { value: AgeGroup.EIGHTIES, label: '80后' },
  { value: AgeGroup.NINETIES, label: '90后' },
  { value: AgeGroup.ZEROS, label: '00后' },
  { value: AgeGroup.TENS, label: '10后' },
  { value: AgeGroup.SECRET, label: '保密' },
];

/** Nothing to save: the copy equals the record, or the nickname is empty. */
export const isUnchangedOrInvalid = (draft: UserInfo, current: UserInfo | undefined): boolean =>
  isEqual(draft, current) || !draft.nickName;

/** A new picture was chosen: the copy's picture is set and differs from the record's. */
export const pictureChanged = (draft: UserInfo, current: UserInfo | undefined): boolean =>
  !!draft.avatar && draft.avatar !== current?.avatar;

const profileFields = ['nickName', 'gender', 'age', 'intro'] as const;

/**
 * The profile fields the copy holds and changed against the current record, plus the uploaded
 * picture's address when there is one. An unchanged field is left out, so a change the record got
 * from elsewhere while the screen was open is not overwritten by the copy's older value.
 */
export function profileBody(draft: UserInfo, current: UserInfo | undefined, uploadedAvatar?: string): UpdateUserInfoBody {
  const body: Record<string, unknown> = {};
  for (const field of profileFields) {
    if (draft[field] !== undefined && draft[field] !== current?.[field]) body[field] = draft[field];
  }
  if (uploadedAvatar !== undefined) body.avatar = uploadedAvatar;
  return body as UpdateUserInfoBody;
}
