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

// Each measures the working copy against `opened`, the record as the screen opened.

/** Nothing to save: the copy is as it was when the screen opened, or the nickname is empty. */
export const isUnchangedOrInvalid = (draft: UserInfo, opened: UserInfo): boolean => isEqual(draft, opened) || !draft.nickName;

/** A new picture was chosen: the copy's picture is set and differs from the one it opened with. */
export const pictureChanged = (draft: UserInfo, opened: UserInfo): boolean => !!draft.avatar && draft.avatar !== opened.avatar;

const profileFields = ['nickName', 'gender', 'age', 'intro'] as const;

/**
 * The profile fields the copy holds and the writer changed, plus the uploaded picture's address when
 * there is one. A field the writer left alone is left out, so a change the record got from elsewhere
 * while the screen was open is not overwritten by the copy's older value.
 */
export function profileBody(draft: UserInfo, opened: UserInfo, uploadedAvatar?: string): UpdateUserInfoBody {
  const body: Record<string, unknown> = {};
  for (const field of profileFields) {
    if (draft[field] !== undefined && draft[field] !== opened[field]) body[field] = draft[field];
  }
  if (uploadedAvatar !== undefined) body.avatar = uploadedAvatar;
  return body as UpdateUserInfoBody;
}
