// The share sheets: a live share image above a sheet whose one action saves it into Downloads.
// The images themselves belong to the statistics screens; the app registers how to load them, so
// this layer never reaches up for them. A sheet opens once its image's code is loaded, so the image
// is there when the sheet's slide ends, which is when it starts to show itself.
import type { ComponentType } from 'react';
import { Toast, UiKit, type CaptureCallback } from '../../design';
import { Router } from '../router';
import { Share } from '../share';

type Loader<P> = () => Promise<ComponentType<P & { onCapture: CaptureCallback }>>;

export interface SharePreviews {
  statistics: Loader<object>;
  chapter: Loader<{ chapterId: string }>;
}

let previews: SharePreviews | undefined;

/** Tells the share sheets how to load their images. */
export function registerSharePreviews(next: SharePreviews): void {
  previews = next;
}

function loaders(): SharePreviews {
  if (!previews) throw new Error('share previews are not registered');
  return previews;
}

export const ShareTexts = {
  saved: '图片保存成功！',
  notReady: '图片尚未生成，请稍后再试！',
  saveFailed: '图片保存失败！',
};

/** The image of the sheet opened last; opening a sheet forgets the one before. */
let lastCapture: { url: string; blob: Blob } | undefined;

const onCapture: CaptureCallback = (url, blob) => {
  lastCapture = { url, blob };
};

async function saveImage(fileName: string): Promise<void> {
  const capture = lastCapture;
  if (!capture) {
    Toast.error(ShareTexts.notReady);
    return;
  }
  try {
    await Share.saveAsset(fileName, capture.url, capture.blob);
    Toast.success(ShareTexts.saved);
  } catch {
    Toast.error(ShareTexts.saveFailed);
  }
}

function openShareSheet<P extends object>(fileName: string, Preview: ComponentType<P & { onCapture: CaptureCallback }>, props: P): void {
  lastCapture = undefined;
  Router.openMoreAction({
    preview: () => <Preview {...props} onCapture={onCapture} />,
    items: [
      [
        {
          icon: 'photo',
          text: '保存本地',
          iconSize: 36,
          iconColor: UiKit.runtimeTheme.colors.semantic.brand,
          onPress: () => void saveImage(fileName),
        },
      ],
    ],
  });
}

export const ShareSheets = {
  async openStatistics(): Promise<void> {
    openShareSheet('码字统计.png', await loaders().statistics(), {});
  },
  async openChapter(chapterId: string, fileName: string): Promise<void> {
    openShareSheet(fileName, await loaders().chapter(), { chapterId });
  },
};
