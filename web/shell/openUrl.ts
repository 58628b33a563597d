// Opens an address outside the app: inside the desktop host with the system's handler, in a
// browser in a new browsing context. Nothing waits for the host and no failure is reported: an
// address the host refuses simply does not open.
import { Linking } from 'react-native';
import { invoke, isDesktopApp } from './host';

export async function openUrl(url: string): Promise<void> {
  if (isDesktopApp()) invoke('plugin:shell|open', { path: url }).catch(() => {});
  else await Linking.openURL(url);
}
