import { describe, expect, it } from 'vitest';
import { encipher } from '../../../devservice/envelope.mjs';
import { deployment } from '../../shell/deployment';
import { decipherEnvelope } from './envelope';

describe('reply envelope', () => {
  it.each([
    ['an object with Chinese text', { nickName: '砚舟', intro: '“第一卷”——开篇。\n换行', count: 3 }],
    ['a list of records', [{ id: 'a', name: '第一章' }, { id: 'b', name: '🖋️ 续写' }]],
    ['a string', '只是一段文字'],
    ['null', null],
  ])('deciphers %s as the service enciphered it', (_name, data) => {
    expect(decipherEnvelope(encipher(data, deployment.envelope))).toEqual(data);
  });

  it('needs the deployment permutations to form the key and IV', () => {
    const envelope = encipher({ 书名: '砚边集' }, deployment.envelope);
    expect(() => decipherEnvelope(envelope, { keyPermutation: [], ivPermutation: [] })).toThrow();
  });
});
