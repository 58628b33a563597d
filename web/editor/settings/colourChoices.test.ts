import { describe, expect, it } from 'vitest';
import { colourChoices } from './colourChoices';

const entries = ['', '#7CC2FF', '#F87171'];

describe('colourChoices', () => {
  it.each([
    { case: 'nothing stored: the theme swatch', stored: undefined, theme: '#111111', checked: [true, false, false] },
    { case: 'a stored colour', stored: '#F87171', theme: '#111111', checked: [false, false, true] },
    { case: 'an entry equal to the theme colour', stored: undefined, theme: '#7cc2ff', checked: [true, true, false] },
    { case: 'a stored colour that is no entry', stored: '#000000', theme: '#111111', checked: [false, false, false] },
  ])('$case', ({ stored, theme, checked }) => {
    expect(colourChoices(entries, theme, stored).map((choice) => choice.selected)).toEqual(checked);
  });

  it('draws the empty entry in the theme colour and lets it remove the stored value', () => {
    const [theme, blue] = colourChoices(entries, '#111111', '#7CC2FF');
    expect(theme).toMatchObject({ drawn: '#111111', stores: undefined });
    expect(blue).toMatchObject({ drawn: '#7CC2FF', stores: '#7CC2FF' });
  });
});
