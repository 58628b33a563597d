import { render } from '../../foundation/testing/render';
import { act } from 'react';
import { Text } from 'react-native';
import { describe, expect, it, vi } from 'vitest';
import { Hoverable } from './Hoverable';
import { MultilineTextInput, TempMultilineText, TextInput } from './inputs';
import { valueAt } from './Slider';
import { Switch } from './Switch';
import { ToggleButton } from './ToggleButton';

const pressables = (container: HTMLElement) => Array.from(container.querySelectorAll<HTMLElement>('[role="button"], [role="switch"]'));

it('Hoverable tells its child whether the pointer is over it', () => {
  const { container } = render(<Hoverable>{({ hovered }) => <Text>{hovered ? 'over' : 'out'}</Text>}</Hoverable>);
  const box = container.firstElementChild as HTMLElement;
  expect(container.textContent).toBe('out');
  act(() => box.dispatchEvent(new MouseEvent('mouseover', { bubbles: true, relatedTarget: document.body })));
  expect(container.textContent).toBe('over');
  act(() => box.dispatchEvent(new MouseEvent('mouseout', { bubbles: true, relatedTarget: document.body })));
  expect(container.textContent).toBe('out');
});

describe('Switch', () => {
  it('reports the negated value and does not move by itself', () => {
    const onChange = vi.fn();
    const { container } = render(<Switch value={false} onChange={onChange} />);
    act(() => pressables(container)[0].click());
    expect(onChange.mock.calls[0][0].nativeEvent).toEqual({ target: 0, value: true });
  });

  it('ignores presses while disabled', () => {
    const onChange = vi.fn();
    const { container } = render(<Switch value onChange={onChange} disabled />);
    act(() => pressables(container)[0].click());
    expect(onChange).not.toHaveBeenCalled();
  });
});

describe('ToggleButton', () => {
  const data = [
    { label: '一', value: 1 },
    { label: '二', value: 2 },
  ];

  it('reports numbers for numeric values and ignores a press on the selected segment', () => {
    const onValueChange = vi.fn();
    const { container } = render(<ToggleButton data={data} value={2} onValueChange={onValueChange} />);
    const [first, second] = pressables(container);
    act(() => first.click());
    expect(onValueChange).toHaveBeenCalledExactlyOnceWith(1);
    act(() => second.click());
    expect(onValueChange).toHaveBeenCalledOnce();
  });
});

describe('TextInput', () => {
  it('when disabled takes no text and passes presses to onPress', () => {
    const onPress = vi.fn();
    const { container } = render(<TextInput value="男" disabled onPress={onPress} />);
    const input = container.querySelector('input')!;
    expect(input.readOnly).toBe(true);
    act(() => (input.parentElement!.parentElement as HTMLElement).click());
    expect(onPress).toHaveBeenCalledOnce();
  });

  it('masks a password until the eye is pressed', () => {
    const { container } = render(<TextInput type="password" value="secret" />);
    expect(container.querySelector('input')!.type).toBe('password');
    act(() => pressables(container)[0].click());
    expect(container.querySelector('input')!.type).toBe('text');
  });

  it('multi-line keeps the input\'s own padding inside the padded container: the text sits 32 from the edge', () => {
    const { container } = render(<MultilineTextInput value="简介" />);
    const input = container.querySelector('textarea')!;
    const padding = (element: Element) => [getComputedStyle(element).paddingLeft, getComputedStyle(element).paddingRight];
    expect(padding(input)).toEqual(['16px', '16px']);
    expect(padding(input.parentElement!)).toEqual(['16px', '16px']);
  });
});

it.each([
  [undefined, '占位', '占位'],
  ['', '占位', ''],
  ['内容', '占位', '内容'],
])('TempMultilineText with value %j shows %j', (value, placeholder, shown) => {
  const { container } = render(<TempMultilineText value={value} placeholder={placeholder} />);
  expect(container.textContent).toBe(shown);
});

it.each([
  [0, 12, 30, 1, 12],
  [1, 12, 30, 1, 30],
  [0.5, 12, 30, 1, 21],
  [0.52, 12, 30, 2, 22],
  [-1, 12, 30, 1, 12],
  [2, 12, 30, 1, 30],
])('the slider at fraction %f of %i..%i in steps of %i reads %i', (fraction, min, max, step, value) => {
  expect(valueAt(fraction, min, max, step)).toBe(value);
});
