// The input rules every account screen shares. Each returns false for an empty or missing text.
import isEmailText from 'validator/lib/isEmail';
import isNumericText from 'validator/lib/isNumeric';

const present = (text: string | undefined | null): text is string => typeof text === 'string' && text !== '';

export const isEmail = (text?: string | null): boolean => present(text) && isEmailText(text);

/** Six characters the numeric test accepts: digits, an optional sign, at most one decimal point. */
export const isVerifyCode = (text?: string | null): boolean => present(text) && isNumericText(text) && text.length === 6;

/** The account number follows the code's rule. */
export const isCornetId = isVerifyCode;

export const isAccount = (text?: string | null): boolean => isEmail(text) || isCornetId(text);

export const isLoginPassword = (text?: string | null): boolean => present(text) && text.length >= 8;

/** At least 8 characters with a lower-case letter, a capital and a digit; anything else is allowed. */
export const isNewPassword = (text?: string | null): boolean =>
  isLoginPassword(text) && /[a-z]/.test(text!) && /[A-Z]/.test(text!) && /[0-9]/.test(text!);

/** What the code field keeps of a typed text: its digits 0 to 9. */
export const digitsOnly = (text: string): string => text.replace(/[^0-9]/g, '');
