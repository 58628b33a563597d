import { describe, expect, it } from 'vitest';
import { TypingDetector, type TypingActivity } from './typingDetection';

type Report = [text: string, compositionLength: number];

/** Runs the reports through one detector; the activity of each report, in order. */
const detect = (reports: Report[]): TypingActivity[] => {
  const detector = new TypingDetector();
  return reports.map(([text, compositionLength]) => detector.report(text, compositionLength));
};

const none = { typing: false, typed: 0 };
/** A keystroke or an open composition that adds no counted character. */
const active = { typing: true, typed: 0 };

describe('TypingDetector', () => {
  it.each<[string, Report[], TypingActivity[]]>([
    ['one Chinese character typed directly counts 1', [['你', 0]], [{ typing: true, typed: 1 }]],
    ['a Latin letter is typing without a count', [['a', 0]], [active]],
    [
      'a four-character word committed from a longer pinyin counts 4',
      [
        ['开头', 0],
        ['开头', 1],
        ['开头', 4],
        ['开头', 10],
        ['开头你好世界', 0],
      ],
      [none, active, active, active, { typing: false, typed: 4 }],
    ],
    [
      'a commit needs its last composition to be at least as long',
      [
        ['', 1],
        ['你好', 0],
      ],
      [active, none],
    ],
    [
      'the allowance of a composition is used up by its commit',
      [
        ['', 6],
        ['你好', 0],
        ['你好世界', 0],
      ],
      [active, { typing: false, typed: 2 }, none],
    ],
    ['a pasted paragraph adds nothing', [['第一段。这是粘贴进来的一整段文字。', 0]], [none]],
    [
      'deleting is neither typing nor counted',
      [
        ['你好', 0],
        ['你', 0],
      ],
      [none, none],
    ],
    [
      'reports during a composition do not move the text compared with',
      [
        ['一', 0],
        ['一二三四五', 3],
        ['一二', 0],
      ],
      [{ typing: true, typed: 1 }, active, { typing: true, typed: 1 }],
    ],
  ])('%s', (_case, reports, activities) => {
    expect(detect(reports)).toEqual(activities);
  });
});
