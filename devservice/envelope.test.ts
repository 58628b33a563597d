// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { encipher } from './envelope.mjs';
import { decipher, deployment } from './testSupport';

describe('reply envelope', () => {
  it.each([
    ['a user record', { uuid: 'u-1', nickName: '砚舟用户', gender: 99 }],
    ['a long chapter text', { content: '第一章　山雨欲来\n'.repeat(2000) }],
    ['a plain value', true],
    ['no data', null],
  ])('the client deciphers %s with the deployment permutations', (_, data) => {
    expect(decipher(encipher(data, deployment.envelope), deployment.envelope)).toEqual(data);
  });

  it('never enciphers with the transmitted key and IV texts themselves', () => {
    const envelope = encipher({ secret: '正文' }, deployment.envelope);
    const unpermuted = { keyPermutation: [], ivPermutation: [] };
    expect(() => decipher(envelope, unpermuted)).toThrow();
  });
});
