// First: it fills in what jsdom lacks before the page's libraries load.
import { render } from '../../foundation/testing/render';
import { Profiler, type ReactNode } from 'react';
import { Text } from 'react-native';
import { expect, it, vi } from 'vitest';
import { Provider } from './Provider';

// jsdom cannot host the gesture library's handlers, which the toasts use.
vi.mock('react-native-gesture-handler', async (original) => ({
  ...(await original<object>()),
  PanGestureHandler: ({ children }: { children: ReactNode }) => children,
  TouchableWithoutFeedback: ({ children }: { children: ReactNode }) => children,
}));

it('draws the screens in its first commit, before the safe area has been measured', () => {
  let commits = 0;
  const drawnAfter: number[] = [];
  function Screen() {
    drawnAfter.push(commits);
    return <Text>我的书架</Text>;
  }
  const { container } = render(
    <Profiler id="root" onRender={() => void (commits += 1)}>
      <Provider>
        <Screen />
      </Provider>
    </Profiler>,
  );
  expect(container.textContent).toContain('我的书架');
  expect(drawnAfter).toEqual([0]);
});
