// Where the page reaches besides its own origin: the service and the broker. As built, the page
// names those of the development deployment, on loopback, where no test listens. A test that starts
// stand-ins starts them on free ports (so that two test runs on one machine never meet) and hands
// their addresses to the page before its scripts run.
import type { BrowserContext } from 'playwright-core';
import { loadDeployment } from '../../devservice/config.mjs';

/** Addresses that replace the page's built ones; one left out stays as built. */
export type ServiceAddresses = NonNullable<Window['__testServiceAddresses']>;

const deployment = loadDeployment();

/** The addresses the page is built with. */
const builtAddresses: Required<ServiceAddresses> = { apiBaseUrl: deployment.apiBaseUrl, brokerUrl: deployment.brokerUrl };

/** Hands `addresses` to every page the browser context loads from now on, before the page's scripts run. */
export async function handAddressesToPages(context: BrowserContext, addresses: ServiceAddresses): Promise<void> {
  await context.addInitScript((given) => {
    window.__testServiceAddresses = given;
  }, addresses);
}

/**
 * The URLs that went neither to the page's origin (its blob: URLs included) nor to the service: the
 * one of the `given` addresses, else the built one.
 */
export function requestsElsewhere(urls: string[], pageOrigin: string, given: ServiceAddresses = {}): string[] {
  const serviceOrigin = new URL(given.apiBaseUrl ?? builtAddresses.apiBaseUrl).origin;
  return urls.filter((url) => {
    const { origin } = new URL(url);
    return origin !== pageOrigin && origin !== serviceOrigin;
  });
}

/**
 * The browser's own report of a refused connection to the built service or broker, which a page
 * sees wherever a test has started no stand-in in their place.
 */
export function isRefusedServiceConnection(text: string, url: string): boolean {
  if (!text.includes('net::ERR_CONNECTION_REFUSED')) return false;
  const serviceOrigin = new URL(builtAddresses.apiBaseUrl).origin;
  return (url !== '' && new URL(url).origin === serviceOrigin) || text.includes(`'${builtAddresses.brokerUrl}'`);
}
