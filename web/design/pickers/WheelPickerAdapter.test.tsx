import { act } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { render, waitFor } from '../../foundation/testing/render';
import { WheelPickerAdapter } from './WheelPickerAdapter';

/**
 * Turns the wheel one row with the keyboard; it reports the index once its settle animation has
 * finished. The wheel times that animation against `performance.now()`, whose origin differs from
 * jsdom's frame times, so frames are fed that clock here.
 */
function turnOneRowDown(container: HTMLElement) {
  vi.stubGlobal('requestAnimationFrame', (step: FrameRequestCallback) => setTimeout(() => step(performance.now()), 16));
  const wheel = container.querySelector<HTMLElement>('[data-rwp]')!;
  act(() => {
    wheel.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowDown', bubbles: true }));
  });
}

describe('WheelPickerAdapter', () => {
  it('shows the option at the index with rows 48 high', () => {
    const { container } = render(<WheelPickerAdapter index={1} options={['浅色', '深色', '自动']} />);
    const highlight = container.querySelector<HTMLElement>('[data-rwp-highlight-wrapper]')!;
    expect(highlight.style.height).toBe('48px');
    const band = container.querySelector<HTMLElement>('[data-rwp-highlight-list]')!;
    expect(band.style.transform).toBe('translateY(-48px)');
  });

  it.each([
    { name: 'distinct texts', options: ['a', 'b', 'c'], index: 0, reported: 1 },
    { name: 'a repeated text reports its first index', options: ['a', 'b', 'a'], index: 1, reported: 0 },
  ])('turning reports the index: $name', async ({ options, index, reported }) => {
    const onIndexChange = vi.fn();
    const { container } = render(<WheelPickerAdapter index={index} options={options} onIndexChange={onIndexChange} />);
    turnOneRowDown(container);
    await waitFor(() => expect(onIndexChange).toHaveBeenLastCalledWith(reported));
  });
});
