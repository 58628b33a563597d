// Facts about the device and the host, read once when the page starts. The five values arrive
// one after the other; callers that read early see undefined fields.
import { Platform } from 'react-native';
import { invoke, isDesktopApp } from './host';
import { userAgentDeviceName } from './userAgentName';

export interface DeviceInfoRecord {
  name?: string;
  bundleId?: string;
  platform?: string;
  brand?: string;
  version?: string;
}

const current: DeviceInfoRecord = {};

/** The command's string result, or the fallback when the host is absent or refuses. */
async function askHost(command: string, fallback: () => string): Promise<string> {
  try {
    return await invoke<string>(command);
  } catch {
    return fallback();
  }
}

function osInternals(): ShellOsInternals | undefined {
  return typeof window === 'undefined' ? undefined : window.__SHELL_OS_INTERNALS__;
}

// Each value is stored as soon as its own query ends, before the next one starts.
async function load(): Promise<void> {
  current.name = await askHost('get_computer_name', () => userAgentDeviceName(navigator.userAgent));
  current.bundleId = await askHost('plugin:app|identifier', () => 'unknown');
  current.platform = osInternals()?.platform ?? Platform.OS;
  current.brand = osInternals()?.arch ?? 'unknown';
  current.version = await askHost('plugin:app|version', () => '0.0.1');
}

void load();

export const DeviceInfo = {
  getDeviceName: () => current.name,
  getBundleId: () => current.bundleId,
  getPlatform: () => current.platform,
  getBrand: () => current.brand,
  getVersion: () => current.version,
  getDeviceInfo: (): DeviceInfoRecord => ({
    name: current.name,
    bundleId: current.bundleId,
    platform: current.platform,
    brand: current.brand,
    version: current.version,
  }),
  isNativePlatform: () => false,
  isWebPlatform: () => current.platform === 'web',
  isMacosPlatform: () => current.platform === 'macos',
  isWindowsPlatform: () => current.platform === 'windows',
  isVirtualKeyboard: () => false,
  isDesktopApp,
};
