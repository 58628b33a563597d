// The bundle's entry: register the root component and mount it into #root.
import { AppRegistry } from 'react-native';
import { AppRoot } from './App';
import { BeforeExit } from './shell/beforeExit';
import './styles/base.css';

const APP_KEY = 'QuarnApp';

BeforeExit.install();
AppRegistry.registerComponent(APP_KEY, () => AppRoot);
AppRegistry.runApplication(APP_KEY, { rootTag: document.getElementById('root') });
