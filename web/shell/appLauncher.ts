// Registers the root component with the view library and mounts it into the page.
import type { ComponentType } from 'react';
import { AppRegistry } from 'react-native';

const DEFAULT_ROOT_ID = 'root';

function runApplication(appKey: string, component: ComponentType, rootId: string = DEFAULT_ROOT_ID): void {
  AppRegistry.registerComponent(appKey, () => component);
  AppRegistry.runApplication(appKey, { initialProps: {}, rootTag: document.getElementById(rootId) });
}

export const AppLauncher = { runApplication };
