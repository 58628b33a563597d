import { render } from '../../foundation/testing/render';
import { Text } from 'react-native';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { act, type ReactNode } from 'react';
import { Toast, ToastHost } from './Toast';
import { SafeAreaProvider } from 'react-native-safe-area-context';

// jsdom cannot host the gesture library's handlers; the timing and replacement rules do not need them.
vi.mock('react-native-gesture-handler', async (original) => ({
  ...(await original<object>()),
  PanGestureHandler: ({ children }: { children: ReactNode }) => children,
  TouchableWithoutFeedback: ({ children }: { children: ReactNode }) => children,
}));

beforeEach(() => vi.useFakeTimers());
afterEach(async () => {
  await act(async () => Toast.dismiss());
  await act(async () => vi.runAllTimers());
  vi.useRealTimers();
});

function mountHost() {
  const view = render(
    <SafeAreaProvider>
      <ToastHost>
        <Text>page</Text>
      </ToastHost>
    </SafeAreaProvider>,
  );
  return () => view.container.querySelector('[data-testid="toast"]')?.textContent ?? null;
}

// Asynchronous, so that callbacks the toasts defer have run when it returns.
const advance = (ms: number) => act(async () => vi.advanceTimersByTime(ms));
const dismiss = () => act(async () => Toast.dismiss());

it('hides a toast after its duration', async () => {
  const shown = mountHost();
  const onHidden = vi.fn();
  act(() => Toast.success('已保存！', { duration: 1000, onHidden }));
  await advance(300);
  expect(shown()).toBe('已保存！');
  await advance(1000 + 300);
  expect(onHidden).toHaveBeenCalledOnce();
});

it('keeps a toast with duration 0 until it is dismissed', async () => {
  const shown = mountHost();
  const onHidden = vi.fn();
  act(() => Toast.warning('数据找回中，请等待...', { duration: 0, onHidden }));
  await advance(60_000);
  expect(shown()).toBe('数据找回中，请等待...');
  expect(onHidden).not.toHaveBeenCalled();
  await dismiss();
  await advance(300);
  expect(onHidden).toHaveBeenCalledOnce();
});

it('shows a toast asked for before the layer is there once it is, and the toasts after it', async () => {
  const onShown = vi.fn();
  act(() => Toast.error('数据库打开失败', { duration: 1000, onShown }));
  const shown = mountHost();
  await advance(300);
  expect(shown()).toBe('数据库打开失败');
  expect(onShown).toHaveBeenCalledOnce();
  act(() => Toast.success('已保存！'));
  await advance(600);
  expect(shown()).toBe('已保存！');
});
