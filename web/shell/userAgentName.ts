// A readable device name for a plain browser, where the host cannot tell the computer name.
import UAParser from 'ua-parser-js';

/**
 * "<device> (<OS> <OS version>) - <browser> <browser version>", where the device is vendor and
 * model, else the model, else the OS name. Unknown OS and browser names read "Unknown OS" and
 * "Unknown Browser"; every other unknown part is left empty.
 */
export function userAgentDeviceName(userAgent: string): string {
  const { os, device, browser } = new UAParser(userAgent).getResult();
  const osName = os.name ?? 'Unknown OS';
  const model = device.model ?? '';
  const deviceName = device.vendor && model ? `${device.vendor} ${model}` : model || osName;
  return `${deviceName} (${osName} ${os.version ?? ''}) - ${browser.name ?? 'Unknown Browser'} ${browser.version ?? ''}`;
}
