// Straight-line blending of two palette colours (#RRGGBB or #RRGGBBAA), alpha included.

function channels(hex: string): [number, number, number, number] {
  const value = (at: number) => parseInt(hex.slice(at, at + 2), 16);
  return [value(1), value(3), value(5), hex.length > 7 ? value(7) / 255 : 1];
}

/** The colour `t` of the way from `from` (t = 0) to `to` (t = 1), as CSS rgba(). */
export function mixColors(from: string, to: string, t: number): string {
  const [a, b] = [channels(from), channels(to)];
  const [red, green, blue, alpha] = a.map((start, index) => start + (b[index] - start) * t);
  const round = (channel: number) => Math.round(channel);
  return `rgba(${round(red)}, ${round(green)}, ${round(blue)}, ${Math.round(alpha * 1000) / 1000})`;
}
