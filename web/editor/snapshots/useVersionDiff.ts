// The comparison of two texts, computed in a worker and delivered when it is ready. Where no worker
// can start or the worker fails, the same computation runs on the page.
import { useEffect, useState } from 'react';
import type { DiffRequest } from './diffWorker';
import { diffVersions, type DiffSegment } from './versions';

type Reply = { id: number; segments: DiffSegment[] };

let worker: Worker | null | undefined;
let nextId = 0;
const waiting = new Map<number, { request: DiffRequest; resolve: (segments: DiffSegment[]) => void }>();

/** Answers what the worker left unanswered on the page, and stops using it. */
function abandonWorker(): void {
  worker?.terminate();
  worker = null;
  for (const { request, resolve } of waiting.values()) resolve(diffVersions(request.base, request.selected));
  waiting.clear();
}

function diffWorker(): Worker | null {
  if (worker !== undefined) return worker;
  try {
    worker = new Worker(new URL('./diffWorker.ts', import.meta.url), { type: 'module' });
    worker.onmessage = ({ data }: MessageEvent<Reply>) => {
      waiting.get(data.id)?.resolve(data.segments);
      waiting.delete(data.id);
    };
    worker.onerror = abandonWorker;
  } catch {
    worker = null;
  }
  return worker;
}

export function diffOffMainThread(base: string | null | undefined, selected: string | null | undefined): Promise<DiffSegment[]> {
  const target = diffWorker();
  if (!target) return Promise.resolve(diffVersions(base, selected));
  const request: DiffRequest = { id: nextId++, base, selected };
  return new Promise((resolve) => {
    waiting.set(request.id, { request, resolve });
    target.postMessage(request);
  });
}

type Texts = string | null | undefined;

/** The segments of the pair's comparison; undefined until they are ready for this very pair. */
export function useVersionDiff(base: Texts, selected: Texts): DiffSegment[] | undefined {
  const [result, setResult] = useState<{ base: Texts; selected: Texts; segments: DiffSegment[] }>();
  useEffect(() => {
    let current = true;
    void diffOffMainThread(base, selected).then((segments) => current && setResult({ base, selected, segments }));
    return () => {
      current = false;
    };
  }, [base, selected]);
  return result && result.base === base && result.selected === selected ? result.segments : undefined;
}
