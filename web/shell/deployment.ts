// The deployment values the page is built with: service addresses and the app's own credentials.
// They come from one JSON file (config/deployment.dev.json unless the build names another), the
// same file the host build and the local stand-in service read. A test run may replace the two
// addresses with those of its own stand-ins (window.__testServiceAddresses).
import config from '@deployment';

/** Index pairs whose characters are exchanged, in order, to form a cipher key or IV from its text. */
export type Permutation = [number, number][];

export interface Deployment {
  /** Origin of the service's HTTP API, with no path. */
  apiBaseUrl: string;
  /** WebSocket address of the message broker, path "/mqtt". */
  brokerUrl: string;
  /** Where the page reports its errors; empty turns error reporting off. */
  errorReportingDsn: string;
  broker: { username: string; password: string };
  envelope: { keyPermutation: Permutation; ivPermutation: Permutation };
  /** The product's public addresses, social-login application ids and community group. */
  app: {
    /** The product website, https, no trailing slash. */
    website: string;
    /** The online web edition, https, no trailing slash. */
    onlineUri: string;
    wxAppId: string;
    qqAppId: string;
    /** The QQ group's number shown to users, and the join link's identifier and key. */
    qqGroup: { id: string; uin: string; key: string };
  };
}

export const deployment: Deployment = { ...(config as Deployment), ...globalThis.window?.__testServiceAddresses };
