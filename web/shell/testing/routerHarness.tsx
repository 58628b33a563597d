// A page for browser tests of navigation and overlays: the real application, with the Router, the
// navigation service and the overlay controllers reachable through `window.harness`. Built only by
// those tests.
import '../../styles/base.css';
import { createRoot } from 'react-dom/client';
import { AppRegistry } from 'react-native';
import { AppRoot } from '../../App';
import { MenuController, ScrollContainer, SheetController, Toast } from '../../design';
import { Navigation } from '../navigation';
import { Router } from '../router';

/** Shows a scroll container of the given height over the page, holding content of the given height. */
function mountScrollContainer(height: number, contentHeight: number) {
  const host = document.body.appendChild(document.createElement('div'));
  host.style.cssText = 'position:fixed;left:0;top:0;width:300px;display:flex;flex-direction:column;z-index:100';
  host.style.height = `${height}px`;
  const root = createRoot(host);
  root.render(
    <ScrollContainer scrollViewId="fixture">
      <div style={{ height: contentHeight, flexShrink: 0 }} />
    </ScrollContainer>,
  );
  return () => {
    root.unmount();
    host.remove();
  };
}

(window as unknown as { harness: object }).harness = {
  Router,
  Navigation,
  MenuController,
  SheetController,
  Toast,
  mountScrollContainer,
};

AppRegistry.registerComponent('Harness', () => AppRoot);
AppRegistry.runApplication('Harness', { rootTag: document.getElementById('root') });
