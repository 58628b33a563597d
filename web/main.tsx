// The bundle's entry: register the root component and mount it into #root.
import { AppRegistry } from 'react-native';
import { App } from './App';
import { BeforeExit } from './shell/beforeExit';
import './styles/base.css';

const APP_KEY = 'QuarnApp';

BeforeExit.install();
AppRegistry.registerComponent(APP_KEY, () => App);
AppRegistry.runApplication(APP_KEY, { rootTag: document.getElementById('root') });
