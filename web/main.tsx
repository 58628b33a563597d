// The bundle's entry: set up the page, register the root component and mount it into #root.
import { AppRegistry } from 'react-native';
import { AppRoot } from './App';
import { APP_KEY } from './shell/appConfig';
import { preparePage } from './shell/preparePage';
import './styles/base.css';

preparePage();
AppRegistry.registerComponent(APP_KEY, () => AppRoot);
AppRegistry.runApplication(APP_KEY, { rootTag: document.getElementById('root') });
