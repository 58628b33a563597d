// A page for browser tests of navigation and overlays: the real application, with the Router, the
// navigation service and the overlay controllers reachable through `window.harness`. Built only by
// those tests.
import '../../styles/base.css';
import { createRoot } from 'react-dom/client';
import { AppRegistry, ScrollView, View } from 'react-native';
import { MenuController, SheetController, Toast } from '../../design';
import { goBackSafelyTiming, Navigation } from '../../shell/navigation';
import { preparePage } from '../../shell/preparePage';
import { Router } from '../../shell/router';
import { AppRoot } from '../App';

preparePage();

/** Shows a scroll view of the given height over the page, holding content of the given height. */
function mountScrollView(height: number, contentHeight: number) {
  const host = document.body.appendChild(document.createElement('div'));
  host.style.cssText = 'position:fixed;left:0;top:0;width:300px;display:flex;flex-direction:column;z-index:100';
  host.style.height = `${height}px`;
  const root = createRoot(host);
  root.render(
    <ScrollView id="fixture">
      <View style={{ height: contentHeight }} />
    </ScrollView>,
  );
  return () => {
    root.unmount();
    host.remove();
  };
}

(window as unknown as { harness: object }).harness = {
  Router,
  Navigation,
  goBackSafelyTiming,
  MenuController,
  SheetController,
  Toast,
  mountScrollView,
};

AppRegistry.registerComponent('Harness', () => AppRoot);
AppRegistry.runApplication('Harness', { rootTag: document.getElementById('root') });
