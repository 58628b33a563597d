// Links that lead back into the app (the social login's return) and the QQ group page.
import { useEffect, useRef } from 'react';
import { invoke, isDesktopApp, listen } from './host';
import { openUrl } from './openUrl';

type LinkHandler = (urls: string[]) => void;

const newUrlEvent = 'deep-link://new-url';
/** QQ's group-join page; the path and query keys are QQ's. */
const qqGroupPage = 'https://qm.qq.com/cgi-bin/qm/qr';

/**
 * Calls `handler` with the link this process was started with (or the last one a second launch
 * handed over), then with each later link, for the rest of the page's life. Desktop host only;
 * the subscription starts at the first mount and failures of the host are ignored.
 */
function useDeepLinkOpenUrl(handler: LinkHandler): void {
  const latest = useRef(handler);
  latest.current = handler;
  useEffect(() => {
    if (!isDesktopApp()) return;
    invoke<string[] | null>('plugin:deep-link|get_current')
      .then((urls) => urls != null && latest.current(urls))
      .catch(() => {});
    listen<string[]>(newUrlEvent, (event) => latest.current(event.payload)).catch(() => {});
  }, []);
}

/** Opens the QQ group page; false when opening failed. */
async function joinQQGroup(k: string, authKey: string): Promise<boolean> {
  try {
    await openUrl(`${qqGroupPage}?k=${k}&jump_from=webapi&authKey=${authKey}`);
    return true;
  } catch {
    return false;
  }
}

export const Social = { useDeepLinkOpenUrl, joinQQGroup };
