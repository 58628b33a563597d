import { describe, expect, it } from 'vitest';
import { explanationSections } from './backupExplain';
import { diffParagraphs, nextBatchEnd } from './paragraphs';
import { comparedPair, comparisonLabel, diffVersions, formatVersionTime } from './versions';

const at = (text: string) => new Date(text).getTime();
// Newest first, as the view is given them.
const versions = [
  { createdAt: at('2026-03-03T10:00:00'), content: '第一段。第三段。' },
  { createdAt: at('2026-03-02T10:00:00'), content: '第一段。第二段。' },
  { createdAt: at('2026-03-01T10:00:00'), content: '第一段。' },
];

describe('comparing versions', () => {
  it('compares the middle version with the oldest', () => {
    const { selected, base } = comparedPair(versions, 1);
    expect(comparisonLabel(base)).toBe('对比版本：2026-03-01 10:00:00');
    expect(diffVersions(base!.content, selected!.content)).toEqual([
      [0, '第一段。'],
      [1, '第二段。'],
    ]);
  });

  it('shows the oldest version wholly inserted, against "无"', () => {
    const { selected, base } = comparedPair(versions, 2);
    expect(base).toBeUndefined();
    expect(comparisonLabel(base)).toBe('对比版本：无');
    expect(diffVersions(base?.content, selected!.content)).toEqual([[1, '第一段。']]);
  });

  it('compares absent content as an empty text', () => {
    expect(diffVersions(null, undefined)).toEqual([]);
    expect(diffVersions('旧的', null)).toEqual([[-1, '旧的']]);
    expect(comparisonLabel(undefined)).toBe('对比版本：无');
    expect(comparedPair([], 0)).toEqual({ selected: undefined, base: undefined });
  });

  it('reads service date strings as well as epoch times', () => {
    expect(formatVersionTime({ createdAt: '2026-03-01 08:05:09' })).toBe('2026-03-01 08:05:09');
    expect(formatVersionTime(versions[0])).toBe('2026-03-03 10:00:00');
  });
});

describe('the explanation', () => {
  it.each([
    [0, '关于本地快照', '快照'],
    [1, '关于云端备份', '备份'],
  ] as const)('type %i is titled %s and speaks of the %s', (type, title, unit) => {
    const [about, rule] = explanationSections(type);
    expect(about.title).toBe(title);
    expect(about.text).toContain(`点击左侧${unit}列表即可切换查看不同${unit}内容`);
    expect(rule.text).toContain(`并非针对最新${unit}或现有章节内容`);
  });
});

describe('putting a long comparison on screen', () => {
  it('cuts segments into paragraphs that keep their line feeds', () => {
    expect(
      diffParagraphs([
        [0, '第一段\n第二'],
        [1, '段\n'],
        [-1, '删\n'],
        [0, '末段'],
      ]),
    ).toEqual([[[0, '第一段\n']], [[0, '第二'], [1, '段\n']], [[-1, '删\n']], [[0, '末段']]]);
    expect(diffParagraphs([[1, '一段\n']])).toEqual([[[1, '一段\n']]]);
    expect(diffParagraphs([])).toEqual([[]]);
  });

  it('batches paragraphs by characters, at least one per batch', () => {
    const paragraphs = [[[0, 'aaaa']], [[1, 'bb']], [[0, 'cccccccc']], [[0, 'd']]] as [0 | 1, string][][];
    expect(nextBatchEnd(paragraphs, 0, 5)).toBe(2);
    expect(nextBatchEnd(paragraphs, 2, 5)).toBe(3);
    expect(nextBatchEnd(paragraphs, 3, 5)).toBe(4);
    expect(nextBatchEnd(paragraphs, 4, 5)).toBe(4);
  });
});
