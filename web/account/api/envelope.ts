// Reply payloads may travel enciphered as `aesData`. The `key` and `iv` texts sent with them are not
// the cipher key and IV: the program forms those by exchanging characters of each text at fixed index
// pairs (deployment values the service shares), then hex-decoding the result.
import AES from 'crypto-js/aes';
import Hex from 'crypto-js/enc-hex';
import Utf8 from 'crypto-js/enc-utf8';
import HexFormat from 'crypto-js/format-hex';
import { deployment, type Permutation } from '../../shell/deployment';

export interface PayloadEnvelope {
  /** Hexadecimal ciphertext. */
  ciphertext: string;
  /** 32 hexadecimal characters, the base text of the AES key. */
  key: string;
  /** 32 hexadecimal characters, the base text of the IV. */
  iv: string;
}

export function permute(text: string, pairs: Permutation): string {
  const chars = [...text];
  for (const [a, b] of pairs) [chars[a], chars[b]] = [chars[b], chars[a]];
  return chars.join('');
}

/** Deciphers an envelope (AES-128 in crypto-js's default CBC mode with PKCS#7) and parses its UTF-8 JSON plaintext. */
export function decipherEnvelope({ ciphertext, key, iv }: PayloadEnvelope, permutations = deployment.envelope): unknown {
  const plaintext = AES.decrypt(ciphertext, Hex.parse(permute(key, permutations.keyPermutation)), {
    iv: Hex.parse(permute(iv, permutations.ivPermutation)),
    format: HexFormat,
  });
  return JSON.parse(plaintext.toString(Utf8));
}
