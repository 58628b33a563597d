// The bundle's entry: set up the page, start error reporting where the deployment asks for it, and
// mount the root component into #root.
import { AppRoot } from './App';
import { startErrorReporting } from './app/errorReporting';
import { APP_KEY } from './shell/appConfig';
import { AppLauncher } from './shell/appLauncher';
import { deployment } from './shell/deployment';
import { preparePage } from './shell/preparePage';
import './styles/base.css';

preparePage();
const wrapRoot = await startErrorReporting(deployment.errorReportingDsn);
AppLauncher.runApplication(APP_KEY, wrapRoot(AppRoot));
