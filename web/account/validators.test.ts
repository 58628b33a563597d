import '../foundation/testing/jsdom';
import { describe, expect, it } from 'vitest';
import { canSetPassword } from './security/SettingPasswordScreen';
import { digitsOnly, isAccount, isEmail, isLoginPassword, isNewPassword, isVerifyCode } from './validators';

describe('the account validators', () => {
  it.each([
    ['123456', true],
    ['12345', false],
    ['1234567', false],
    ['+12345', true],
    ['-12345', true],
    ['1234.5', true],
    ['12a456', false],
    ['writer@example.com', true],
    ['writer@example', false],
    ['writer.example.com', false],
    ['', false],
  ])('account %j → %s', (text, expected) => {
    expect(isAccount(text)).toBe(expected);
  });

  it('treats missing text as invalid everywhere', () => {
    for (const test of [isEmail, isVerifyCode, isAccount, isLoginPassword, isNewPassword]) {
      expect(test(undefined)).toBe(false);
      expect(test(null)).toBe(false);
      expect(test('')).toBe(false);
    }
  });

  it.each([
    ['1234567', false],
    ['12345678', true],
    ['        ', true],
    ['密码密码密码密码', true],
  ])('login password %j → %s', (text, expected) => {
    expect(isLoginPassword(text)).toBe(expected);
  });

  it.each([
    ['abcdefg1', false, 'no capital'],
    ['Abcdefg1', true, 'one letter made a capital'],
    ['Ab1 中文字符', true, 'a blank and Chinese characters are allowed'],
    ['ABCDEFG1', false, 'no lower-case letter'],
    ['Abcdefgh', false, 'no digit'],
    ['Abcdef1', false, 'seven characters'],
    [`Ab1${'x'.repeat(100)}`, true, 'no upper limit'],
  ])('new password %j → %s (%s)', (text, expected) => {
    expect(isNewPassword(text)).toBe(expected);
  });

  it.each([
    ['12a3', '123'],
    ['１２3', '3'],
    ['+1-2.3 4', '1234'],
    ['', ''],
  ])('the code field keeps the digits of %j: %j', (typed, kept) => {
    expect(digitsOnly(typed)).toBe(kept);
  });
});

describe('setting a password', () => {
  it.each([
    ['123456', 'Abcdefg1', 'Abcdefg1', true],
    ['123456', 'Abcdefg1', 'Abcdefg2', false],
    ['123456', 'abcdefg1', 'abcdefg1', false],
    [undefined, 'Abcdefg1', 'Abcdefg1', false],
    ['12345', 'Abcdefg1', 'Abcdefg1', false],
  ])('code %j, %j and %j → %s', (code, password, repeated, expected) => {
    expect(canSetPassword(code, password, repeated)).toBe(expected);
  });
});
