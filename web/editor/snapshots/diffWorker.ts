// Computes a comparison away from the page's main thread, so a long chapter never freezes the window.
import { diffVersions } from './versions';

export interface DiffRequest {
  id: number;
  base: string | null | undefined;
  selected: string | null | undefined;
}

self.onmessage = ({ data }: MessageEvent<DiffRequest>) => {
  self.postMessage({ id: data.id, segments: diffVersions(data.base, data.selected) });
};
