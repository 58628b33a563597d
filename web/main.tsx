// The bundle's entry: set up the page, start opening the local database, start error reporting where
// the deployment asks for it, and mount the root component into #root once the first screen's data
// has been read (or could not be, or took too long).
import { AppRoot, openDatabaseBeforeFirstRender } from './app/App';
import { startErrorReporting } from './app/errorReporting';
import { APP_KEY } from './shell/appConfig';
import { AppLauncher } from './shell/appLauncher';
import { deployment } from './shell/deployment';
import { preparePage } from './shell/preparePage';
import './styles/base.css';

preparePage();
// Not a top-level await: the bundler would split the page's shared code into chunks to keep the
// evaluation order, and the page would no longer start from its one script.
void Promise.all([startErrorReporting(deployment.errorReportingDsn), openDatabaseBeforeFirstRender()]).then(([wrapRoot]) =>
  AppLauncher.runApplication(APP_KEY, wrapRoot(AppRoot)),
);
