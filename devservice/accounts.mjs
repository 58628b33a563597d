// Accounts, login sessions and verification codes. Codes are "mailed" by printing them on the
// service's console. Passwords are kept only as scrypt hashes and sessions only under the hash of
// their token; the clear tokens of this run are remembered in memory alone, because telling a
// revoked login about it means publishing on a topic named after the token.
import { createHash, randomBytes, randomInt, randomUUID, scrypt, timingSafeEqual } from 'node:crypto';
import { promisify } from 'node:util';
import { ServiceError, unauthorized } from './errors.mjs';

const scryptAsync = promisify(scrypt);
const CODE_TTL_MS = 60_000; // the screens tell the user a code is valid for one minute

export const CodePurpose = Object.freeze({
  Login: 'login',
  UpdatePassword: 'updatePassword',
  UpdateEmail: 'updateEmail',
  BindEmail: 'bindEmail',
});

const isEmail = (text) => typeof text === 'string' && /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(text);
const isCornetId = (text) => typeof text === 'string' && /^\d{6}$/.test(text);
const isNewPassword = (text) =>
  typeof text === 'string' && text.length >= 8 && /[a-z]/.test(text) && /[A-Z]/.test(text) && /\d/.test(text);
const normaliseEmail = (text) => text.trim().toLowerCase();
const hashToken = (token) => createHash('sha256').update(token).digest('hex');

async function hashPassword(password) {
  const salt = randomBytes(16);
  const hash = await scryptAsync(password, salt, 64);
  return `scrypt:${salt.toString('hex')}:${hash.toString('hex')}`;
}

async function passwordMatches(password, stored) {
  if (!stored || typeof password !== 'string') return false;
  const [, salt, hash] = stored.split(':');
  const candidate = await scryptAsync(password, Buffer.from(salt, 'hex'), 64);
  return timingSafeEqual(candidate, Buffer.from(hash, 'hex'));
}

export class Accounts {
  /** @param {{ users?: object, sessions?: object }} saved  @param {(line: string) => void} print */
  constructor(saved, print) {
    this.users = saved?.users ?? {}; // uuid → account
    this.sessions = saved?.sessions ?? {}; // token hash → { uuid, deviceInfo, loginTime }
    this.codes = new Map(); // purpose + e-mail → { code, expiresAt }
    this.socialCodes = new Map(); // provider + code → { unionId, expiresAt }
    this.liveTokens = new Map(); // token hash → token, this run only
    this.print = print;
  }

  toJSON() {
    return { users: this.users, sessions: this.sessions };
  }

  userInfo(user) {
    const { passwordHash, ...info } = user;
    return info;
  }

  findByEmail(email) {
    return Object.values(this.users).find((u) => u.email === email);
  }

  // Verification codes

  sendCode(purpose, account) {
    if (!isEmail(account)) throw new ServiceError('请输入正确的邮箱地址');
    const email = normaliseEmail(account);
    const code = String(randomInt(0, 1_000_000)).padStart(6, '0');
    this.codes.set(`${purpose} ${email}`, { code, expiresAt: Date.now() + CODE_TTL_MS });
    this.print(`[devservice] 验证码 ${email}: ${code}`);
  }

  /** Checks every [purpose, e-mail, code] first and uses them up only when all are right. */
  consumeCodes(...entries) {
    const keys = entries.map(([purpose, email, code]) => {
      const key = `${purpose} ${normaliseEmail(String(email ?? ''))}`;
      const sent = this.codes.get(key);
      if (!sent || sent.expiresAt < Date.now() || sent.code !== code) throw new ServiceError('验证码错误或已过期');
      return key;
    });
    for (const key of keys) this.codes.delete(key);
  }

  sendUserCode(user, purpose, account) {
    if (purpose === CodePurpose.BindEmail) {
      const owner = isEmail(account) && this.findByEmail(normaliseEmail(account));
      if (owner && owner.uuid !== user.uuid) throw new ServiceError('该邮箱已绑定其他账号');
    } else if (!user.email || !isEmail(account) || normaliseEmail(account) !== user.email) {
      throw new ServiceError('请使用当前绑定的邮箱');
    }
    this.sendCode(purpose, account);
  }

  // Logins and sessions

  async loginByPassword({ account, password, deviceInfo }) {
    const user = isCornetId(account)
      ? Object.values(this.users).find((u) => String(u.cornetId) === account)
      : isEmail(account) && this.findByEmail(normaliseEmail(account));
    if (user && !user.passwordHash) throw new ServiceError('该账号未设置密码，请使用验证码登录');
    if (!user || !(await passwordMatches(password, user.passwordHash))) throw new ServiceError('账号或密码错误');
    return this.openSession(user, deviceInfo);
  }

  /** A code login of an address without an account registers it. */
  loginByCode({ account, code, deviceInfo }) {
    this.consumeCodes([CodePurpose.Login, account, code]);
    const email = normaliseEmail(account);
    return this.openSession(this.findByEmail(email) ?? this.register(email), deviceInfo);
  }

  /**
   * Plays the provider's part for tests and local runs: a one-use code (WeChat) or access token (QQ)
   * that stands for the social account `unionId`, valid for as long as a mailed code.
   */
  issueSocialCode(provider, unionId) {
    const code = randomBytes(16).toString('hex');
    this.socialCodes.set(`${provider} ${code}`, { unionId, expiresAt: Date.now() + CODE_TTL_MS });
    this.print(`[devservice] 第三方登录码 ${provider}: ${code}`);
    return code;
  }

  /** A login by a code this service issued for the provider; an unknown social account is registered. */
  loginBySocialCode(provider, code, deviceInfo) {
    const key = `${provider} ${code}`;
    const issued = typeof code === 'string' ? this.socialCodes.get(key) : undefined;
    if (!issued || issued.expiresAt < Date.now()) throw new ServiceError('第三方授权已失效，请重新登录');
    this.socialCodes.delete(key);
    const field = provider === 'wx' ? 'unionIdWx' : 'unionIdQq';
    const user = Object.values(this.users).find((u) => u[field] === issued.unionId) ?? this.register(null);
    user[field] = issued.unionId;
    return this.openSession(user, deviceInfo);
  }

  register(email) {
    const taken = new Set(Object.values(this.users).map((u) => u.cornetId));
    let cornetId;
    do cornetId = randomInt(100_000, 1_000_000);
    while (taken.has(cornetId));
    const user = {
      uuid: randomUUID(),
      cornetId,
      email,
      passwordHash: null,
      nickName: `砚舟用户${cornetId}`,
      avatar: '',
      gender: 99,
      age: 99,
      intro: '',
      inviterId: '',
      inviteCount: 0,
      wxNickName: '',
      qqNickName: '',
      unionIdWx: '',
      unionIdQq: '',
      unionIdApple: '',
      createTime: new Date().toISOString(),
    };
    this.users[user.uuid] = user;
    return user;
  }

  openSession(user, deviceInfo) {
    const token = randomBytes(32).toString('base64url');
    const hash = hashToken(token);
    this.sessions[hash] = { uuid: user.uuid, deviceInfo: deviceInfo ?? {}, loginTime: new Date().toISOString() };
    this.liveTokens.set(hash, token);
    return token;
  }

  /** @returns the account of a valid token; throws the 401 failure otherwise. */
  authenticate(token) {
    const session = token && this.sessions[hashToken(token)];
    if (!session || !this.users[session.uuid]) throw unauthorized();
    return this.users[session.uuid];
  }

  /** Ends sessions; returns the clear tokens known in this run, for the "login_invalid" notices. */
  revoke(hashes) {
    const tokens = [];
    for (const hash of hashes) {
      delete this.sessions[hash];
      if (this.liveTokens.has(hash)) tokens.push(this.liveTokens.get(hash));
      this.liveTokens.delete(hash);
    }
    return tokens;
  }

  logout(token) {
    return this.revoke([hashToken(token)]);
  }

  revokeAll(user) {
    return this.revoke(Object.keys(this.sessions).filter((hash) => this.sessions[hash].uuid === user.uuid));
  }

  loginDevices(user) {
    return Object.values(this.sessions)
      .filter((s) => s.uuid === user.uuid)
      .map(({ deviceInfo, loginTime }) => ({ deviceInfo, loginTime }))
      .sort((a, b) => b.loginTime.localeCompare(a.loginTime));
  }

  // Profile and bindings

  updateUserInfo(user, body) {
    if ('nickName' in body && !(typeof body.nickName === 'string' && body.nickName.trim())) {
      throw new ServiceError('昵称不能为空');
    }
    for (const field of ['nickName', 'gender', 'age', 'intro', 'avatar']) {
      if (body[field] !== undefined) user[field] = body[field];
    }
  }

  /** Sets a new password and ends every login of the account. */
  async updatePassword(user, { code, password }) {
    if (!isNewPassword(password)) throw new ServiceError('密码需至少8位，包含大小写字母和数字');
    this.consumeCodes([CodePurpose.UpdatePassword, user.email, code]);
    user.passwordHash = await hashPassword(password);
    return this.revokeAll(user);
  }

  /** Changing an address needs the code sent to the current one; a first binding does not. */
  bindEmail(user, { code, bindEmail, bindCode }) {
    if (!isEmail(bindEmail)) throw new ServiceError('请输入正确的邮箱地址');
    const email = normaliseEmail(bindEmail);
    const owner = this.findByEmail(email);
    if (owner && owner.uuid !== user.uuid) throw new ServiceError('该邮箱已绑定其他账号');
    const checks = [[CodePurpose.BindEmail, email, bindCode]];
    if (user.email) checks.unshift([CodePurpose.UpdateEmail, user.email, code]);
    this.consumeCodes(...checks);
    user.email = email;
  }

  bindInviterId(user, { inviterId }) {
    if (user.inviterId) throw new ServiceError('已绑定邀请人');
    const inviter = Object.values(this.users).find((u) => String(u.cornetId) === String(inviterId));
    if (!inviter || inviter.uuid === user.uuid) throw new ServiceError('邀请人不存在');
    user.inviterId = String(inviter.cornetId);
    inviter.inviteCount += 1;
  }

  /** Social accounts cannot be reached from a local service; only unbinding (no body) works. */
  socialBinding(user, kind, body) {
    if (body !== undefined) throw new ServiceError('本地服务不支持绑定第三方账号');
    const fields = { wx: ['unionIdWx', 'wxNickName'], qq: ['unionIdQq', 'qqNickName'], apple: ['unionIdApple'] }[kind];
    for (const field of fields) user[field] = '';
  }
}
