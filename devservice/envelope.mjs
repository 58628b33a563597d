// Enciphered reply payloads (`aesData`). The texts sent as `key` and `iv` are not the cipher key and
// IV themselves: the client swaps their characters by the deployment's index pairs, in order, and
// hex-decodes the result. So we pick random texts and encipher with what the client will derive.
import { createCipheriv, randomBytes } from 'node:crypto';

export function permute(text, pairs) {
  const chars = [...text];
  for (const [a, b] of pairs) [chars[a], chars[b]] = [chars[b], chars[a]];
  return chars.join('');
}

export function encipher(data, { keyPermutation, ivPermutation }) {
  const key = randomBytes(16).toString('hex');
  const iv = randomBytes(16).toString('hex');
  const cipher = createCipheriv(
    'aes-128-cbc',
    Buffer.from(permute(key, keyPermutation), 'hex'),
    Buffer.from(permute(iv, ivPermutation), 'hex'),
  );
  const plaintext = Buffer.from(JSON.stringify(data ?? null), 'utf8');
  const ciphertext = Buffer.concat([cipher.update(plaintext), cipher.final()]).toString('hex');
  return { ciphertext, key, iv };
}
