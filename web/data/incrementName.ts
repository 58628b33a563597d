// The name proposed for the next volume or chapter: the first number in the name, plus one.
import Nzh from 'nzh';

const CHINESE_NUMERALS = /[一二三四五六七八九十百千万亿零壹贰叁肆伍陆柒捌玖拾佰仟萬億兩]+/;
const DIGITS = /[0-9]+/;

function encodePlusOne(run: string, decode: (s: string) => unknown, encode: (n: number) => string): string | undefined {
  const value = Number(decode(run));
  if (!(value > 0)) return undefined;
  const encoded = encode(value + 1);
  return encoded ? encoded : undefined;
}

export function incrementName(name: string): string;
export function incrementName(name: string | undefined): string | undefined;
export function incrementName(name: string | undefined): string | undefined {
  if (!name) return name;
  const chinese = CHINESE_NUMERALS.exec(name);
  if (chinese) {
    const run = chinese[0];
    const next =
      encodePlusOne(run, Nzh.cn.decodeS, (n) => Nzh.cn.encodeS(n)) ??
      encodePlusOne(run, Nzh.cn.decodeB, (n) => Nzh.cn.encodeB(n));
    // Digits are not looked at once the name has a Chinese numeral.
    return next === undefined ? name : name.replace(run, next);
  }
  const digits = DIGITS.exec(name);
  if (!digits) return name;
  const run = digits[0];
  return name.replace(run, String(Number(run) + 1).padStart(run.length, '0'));
}
