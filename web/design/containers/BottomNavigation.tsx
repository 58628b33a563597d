// A container of tab scenes with no tab buttons of its own, driven from outside (by a TopTabBar).
// A scene is created on its first visit and kept; on a change the scenes cross-fade and slide.
import type { ComponentProps } from 'react';
import { BottomNavigation as PaperBottomNavigation } from 'react-native-paper';

type PaperProps = ComponentProps<typeof PaperBottomNavigation>;

export type BottomNavigationProps = Pick<PaperProps, 'navigationState' | 'onIndexChange' | 'renderScene'>;

const noInsets = { top: 0, right: 0, bottom: 0, left: 0 };
const noTouchable = () => null;

export function BottomNavigation({ navigationState, onIndexChange, renderScene }: BottomNavigationProps) {
  return (
    <PaperBottomNavigation
      navigationState={navigationState}
      onIndexChange={onIndexChange}
      renderScene={renderScene}
      safeAreaInsets={noInsets}
      sceneAnimationEnabled
      sceneAnimationType="shifting"
      renderTouchable={noTouchable}
    />
  );
}

/** `renderScene` from a table of route key to scene component. */
export const BottomNavigationSceneMap = PaperBottomNavigation.SceneMap;
