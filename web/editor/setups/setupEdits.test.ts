import { describe, expect, it } from 'vitest';
import { briefsToWrite, isUnchanged, mergeAttributeEdits } from './setupEdits';

const attributes = [
  { id: 'a', brief: '高' },
  { id: 'b', brief: null },
];

describe('isUnchanged', () => {
  it.each([
    { case: 'all as stored', stored: { name: '主角', brief: '少年' }, edited: { name: '主角', brief: '少年' }, edits: { a: '高', b: null }, unchanged: true },
    { case: 'name edited', stored: { name: '主角', brief: '少年' }, edited: { name: '配角', brief: '少年' }, edits: {}, unchanged: false },
    { case: 'description edited', stored: { name: '主角', brief: '少年' }, edited: { name: '主角', brief: '老人' }, edits: {}, unchanged: false },
    { case: 'absent stored description against the empty edit', stored: { name: '主角', brief: null }, edited: { name: '主角' }, edits: {}, unchanged: false },
    { case: 'empty stored description against an absent edit', stored: { name: '主角', brief: '' }, edited: { name: '主角' }, edits: {}, unchanged: true },
    { case: 'an attribute edited', stored: { name: '主角', brief: '' }, edited: { name: '主角', brief: '' }, edits: { a: '矮' }, unchanged: false },
    { case: 'an absent attribute description typed into', stored: { name: '主角', brief: '' }, edited: { name: '主角', brief: '' }, edits: { b: '' }, unchanged: false },
  ])('$case', ({ stored, edited, edits, unchanged }) => {
    expect(isUnchanged(stored, edited, attributes, edits)).toBe(unchanged);
  });
});

describe('mergeAttributeEdits', () => {
  it('keeps earlier edits, takes the stored text of new attributes and drops attributes no longer listed', () => {
    const merged = mergeAttributeEdits({ a: '矮', gone: 'x' }, [...attributes, { id: 'c', brief: '新' }]);
    expect(merged).toEqual({ a: '矮', b: null, c: '新' });
  });
});

describe('briefsToWrite', () => {
  it('writes texts, empty ones included, and skips untouched absent descriptions', () => {
    expect(briefsToWrite({ a: '矮', b: null, c: '' })).toEqual({ a: '矮', c: '' });
  });
});
