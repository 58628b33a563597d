// The icon of a login device by its platform. A platform without its own picture (a Linux desktop,
// a value the service adds later) shows the desktop one; a device that names no platform the default.
const icons: Record<string, string> = {
  macos: 'device_desktop',
  windows: 'device_desktop',
  web: 'device_chrome',
  android: 'device_mobile',
  ios: 'device_iphone',
};

export function deviceIcon(platform: string | undefined | null): string {
  if (!platform) return 'device_default';
  return icons[platform] ?? 'device_desktop';
}
