// Shared helpers of the browser tests. Typical use:
//   const server = await serveStatic();           // the built page on 127.0.0.1
//   const browser = await openBrowser();          // Chromium with a fresh profile
//   await browser.page.goto(server.url());
//   … and in afterAll: await browser.close(); await server.close();
export { builtWebDir, chromiumPath, repoRoot } from './paths.ts';
export { serveStatic, type StaticServer } from './server.ts';
export { builtPageForFile } from './builtPage.ts';
export {
  chromiumArgs,
  collectPageErrors,
  makeUserDataDir,
  openBrowser,
  type BrowserOptions,
  type BrowserSession,
} from './browser.ts';
export { logInDevice, type Device } from './devices.ts';
export { requestsElsewhere, type ServiceAddresses } from './serviceAddresses.ts';
export { shownText } from './editorText.ts';
export { storedData } from './storedData.ts';
export { afterPageTimers, atRest, draggedCopyShown, framesDrawn, holdUntil, onStoppedClock, pastClickLock, patience } from './waits.ts';
export { cover, createBookFromShelf, logInLocally, openNewBook, openNewBookInEditor, pressInBookMenu, submitBookName } from './shelf.ts';
