import { expect, it } from 'vitest';
import { headerTitleTextStyle, textStyles } from './textStyles';

it('has exactly the 40 names of ten sizes and four weights', () => {
  const names = Object.keys(textStyles);
  expect(names).toHaveLength(40);
  for (const size of [14, 18, 24]) expect(names.some((name) => name.startsWith(`font${size}`))).toBe(false);
});

it.each([
  ['font11', 11, 13, '400'],
  ['font13-medium', 13, 18, '500'],
  ['font17', 17, 22, '400'],
  ['font17-medium', 17, 22, '500'],
  ['font28-semibold', 28, 34, '600'],
  ['font34-bold', 34, 41, '700'],
] as const)('%s is %i/%i at weight %s in black', (name, fontSize, lineHeight, fontWeight) => {
  expect(textStyles[name]).toMatchObject({ fontSize, lineHeight, fontWeight, color: '#000000' });
});

it('the header title is the headline at medium weight', () => {
  expect(headerTitleTextStyle).toMatchObject({ fontSize: 17, lineHeight: 22, fontWeight: '500' });
});
