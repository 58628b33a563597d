// SVG path data, rewritten in absolute commands after a uniform scale and a shift.
// Absolute output keeps rounding from piling up along a path and lets every number be read as
// a position or a length in the target box.

/** Number of arguments each command takes per repetition. */
const ARITY = { M: 2, L: 2, H: 1, V: 1, C: 6, S: 4, Q: 4, T: 2, A: 7, Z: 0 };

const NUMBER = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/;

/** Splits path data into commands, each with its flat list of numbers. */
export function parsePath(d) {
  const commands = [];
  let i = 0;
  let current;
  const skip = () => {
    while (i < d.length && /[\s,]/.test(d[i])) i += 1;
  };
  for (skip(); i < d.length; skip()) {
    if (/[a-zA-Z]/.test(d[i])) {
      if (!(d[i].toUpperCase() in ARITY)) throw new Error(`unknown path command "${d[i]}" in ${d}`);
      current = { command: d[i], args: [] };
      commands.push(current);
      i += 1;
      continue;
    }
    if (!current) throw new Error(`path data must start with a command: ${d}`);
    // Arc flags are single digits and may be written without separators ("a1 1 0 011 1").
    const inArc = current.command.toUpperCase() === 'A';
    const slot = current.args.length % 7;
    if (inArc && (slot === 3 || slot === 4)) {
      current.args.push(Number(d[i]));
      i += 1;
      continue;
    }
    const match = NUMBER.exec(d.slice(i));
    if (!match) throw new Error(`bad path data at ${i}: ${d}`);
    current.args.push(Number(match[0]));
    i += match[0].length;
  }
  return commands;
}

const round = (value) => {
  const rounded = Math.round(value * 100) / 100;
  return Object.is(rounded, -0) ? '0' : String(rounded);
};

/**
 * Rewrites `d` as absolute commands with every point mapped by p ↦ p·scale + offset.
 * Arc radii scale too; arc rotation and flags stay as they are.
 */
export function transformPath(d, { scale, dx = 0, dy = 0 }) {
  const out = [];
  let x = 0;
  let y = 0;
  let startX = 0;
  let startY = 0;
  const px = (value) => round(value * scale + dx);
  const py = (value) => round(value * scale + dy);

  for (const { command, args } of parsePath(d)) {
    const upper = command.toUpperCase();
    const relative = command !== upper;
    const arity = ARITY[upper];
    if (arity === 0) {
      out.push('Z');
      x = startX;
      y = startY;
      continue;
    }
    if (args.length === 0 || args.length % arity !== 0) throw new Error(`bad arguments for ${command} in ${d}`);
    for (let at = 0; at < args.length; at += arity) {
      const a = args.slice(at, at + arity);
      const ox = relative ? x : 0;
      const oy = relative ? y : 0;
      // Extra pairs after a move are lines.
      const name = upper === 'M' && at > 0 ? 'L' : upper;
      switch (upper) {
        case 'H':
          x = a[0] + ox;
          out.push(`H${px(x)}`);
          break;
        case 'V':
          y = a[0] + oy;
          out.push(`V${py(y)}`);
          break;
        case 'A':
          x = a[5] + ox;
          y = a[6] + oy;
          out.push(`A${round(a[0] * scale)} ${round(a[1] * scale)} ${a[2]} ${a[3]} ${a[4]} ${px(x)} ${py(y)}`);
          break;
        default: {
          const points = [];
          for (let p = 0; p < arity; p += 2) points.push(`${px(a[p] + ox)} ${py(a[p + 1] + oy)}`);
          x = a[arity - 2] + ox;
          y = a[arity - 1] + oy;
          out.push(name + points.join(' '));
        }
      }
      if (upper === 'M' && at === 0) {
        startX = x;
        startY = y;
      }
    }
  }
  return out.join('');
}
