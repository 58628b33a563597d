// Where the built page reaches besides its own origin: the service and the broker of the deployment
// it was built with (the development one, on loopback).
import { loadDeployment } from '../../devservice/config.mjs';

const deployment = loadDeployment();

export const serviceUrl: string = deployment.apiBaseUrl;
export const brokerUrl: string = deployment.brokerUrl;
const serviceOrigin = new URL(serviceUrl).origin;

/** The URLs that went neither to the page's origin (its blob: URLs included) nor to the service. */
export function requestsElsewhere(urls: string[], pageOrigin: string): string[] {
  return urls.filter((url) => {
    const { origin } = new URL(url);
    return origin !== pageOrigin && origin !== serviceOrigin;
  });
}

/**
 * The browser's own report of a refused connection to the service or the broker, which tests that
 * do not start the stand-ins there see.
 */
export function isRefusedServiceConnection(text: string, url: string): boolean {
  if (!text.includes('net::ERR_CONNECTION_REFUSED')) return false;
  return (url !== '' && new URL(url).origin === serviceOrigin) || text.includes(`'${brokerUrl}'`);
}
