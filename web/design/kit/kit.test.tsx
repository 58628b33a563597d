import { render } from '../../foundation/testing/render';
import { describe, expect, it, vi } from 'vitest';
import { act } from 'react';
import { Button } from './Button';
import { headerBackButton, headerCloseButton } from './headerButtons';
import { resolveIconSize } from './IconButton';
import { HorizontalGradient } from './rules';
import { normalPalette } from '../theme/palettes';

const rgb = (hex: string) => {
  const n = parseInt(hex.slice(1, 7), 16);
  return `rgb(${n >> 16}, ${(n >> 8) & 255}, ${n & 255})`;
};

describe('Button', () => {
  it('when disabled ignores its own fill, danger and presses', () => {
    const onPress = vi.fn();
    const { container } = render(<Button text="删除" danger containerColor="#123456" disabled onPress={onPress} />);
    const button = container.querySelector<HTMLElement>('[role="button"]')!;
    expect(button.style.backgroundColor).toBe(rgb(normalPalette.background.disabled));
    const label = Array.from(button.querySelectorAll<HTMLElement>('*')).find((element) => element.textContent === '删除')!;
    expect(label.style.color).toBe(rgb(normalPalette.text.disabled));
    act(() => button.click());
    expect(onPress).not.toHaveBeenCalled();
    expect(button.getAttribute('data-app-region')).toBe('no-drag');
  });
});

describe('header buttons', () => {
  it.each([
    [true, false],
    [false, true],
  ])('with canGoBack %j the back button asks goBack(%j)', (canGoBack, dismiss) => {
    const goBack = vi.fn();
    const Back = headerBackButton({ goBack });
    const { container } = render(<Back canGoBack={canGoBack} />);
    act(() => container.querySelector<HTMLElement>('[role="button"]')!.click());
    expect(goBack).toHaveBeenCalledWith(dismiss);
  });

  it('the close button always closes the whole modal stack', () => {
    const goBack = vi.fn();
    const Close = headerCloseButton({ goBack });
    const { container } = render(<Close />);
    act(() => container.querySelector<HTMLElement>('[role="button"]')!.click());
    expect(goBack).toHaveBeenCalledWith(true);
  });
});

it.each([
  [undefined, 23],
  ['huge', 56],
  ['enormous', 23],
  [30, 30],
])('icon size %j draws at %i', (size, pixels) => {
  expect(resolveIconSize(size)).toBe(pixels);
});

it('gives each horizontal gradient its own id', () => {
  const { container } = render(
    <>
      <HorizontalGradient color="#ff0000" />
      <HorizontalGradient color="#0000ff" />
    </>,
  );
  const ids = Array.from(container.querySelectorAll('linearGradient')).map((gradient) => gradient.id);
  expect(ids).toHaveLength(2);
  expect(new Set(ids).size).toBe(2);
  const fills = Array.from(container.querySelectorAll('rect')).map((rect) => rect.getAttribute('fill'));
  expect(fills).toEqual(ids.map((id) => `url(#${id})`));
});
