// The deployment values the page is built with: service addresses and the app's own credentials.
// They come from one JSON file (config/deployment.dev.json unless the build names another), the
// same file the host build and the local stand-in service read.
import config from '@deployment';

/** Index pairs whose characters are exchanged, in order, to form a cipher key or IV from its text. */
export type Permutation = [number, number][];

export interface Deployment {
  /** Origin of the service's HTTP API, with no path. */
  apiBaseUrl: string;
  /** WebSocket address of the message broker, path "/mqtt". */
  brokerUrl: string;
  broker: { username: string; password: string };
  envelope: { keyPermutation: Permutation; ivPermutation: Permutation };
}

export const deployment = config as Deployment;
