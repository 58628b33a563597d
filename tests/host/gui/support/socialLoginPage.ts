// The social-login road of the app as one module for the host's page: the start-up hook that takes
// the deep links, mounted under the API provider as the app mounts it, and the authorisation page
// addresses that issue the state. These copies keep their state apart from the app's own, which
// ignores the links because it issued none of their states.
import { createElement, type ComponentProps } from 'react';
import { createRoot } from 'react-dom/client';
import { ApiProvider } from '../../../../web/account/api/ApiProvider';
import { getToken } from '../../../../web/account/loginState';
import { useInitAuthorize } from '../../../../web/account/socialAuthorize';
import { buildWXAuthorizeUrl } from '../../../../web/account/socialAuthorizeUrls';
import { Toast } from '../../../../web/design';
import { AppActions } from '../../../../web/shell/appActions';
import { deployment } from '../../../../web/shell/deployment';
import { queryStore } from '../../../../web/shell/keyValueStore';

function InitAuthorize() {
  useInitAuthorize();
  return null;
}

/** Mounts the hook the root navigator runs, under the provider the app puts around it. */
export function mountInitAuthorize(): void {
  const props: ComponentProps<typeof ApiProvider> = {
    baseURL: deployment.apiBaseUrl,
    brokerUrl: deployment.brokerUrl,
    storageOptions: queryStore,
    mqttOptions: { clientId: () => 'social-login-test', syncData: () => {} },
    children: createElement(InitAuthorize),
  };
  // Without JSX: a module built for the host's page gets no development runtime.
  createRoot(document.body.appendChild(document.createElement('div'))).render(createElement(ApiProvider, props));
}

export { AppActions, buildWXAuthorizeUrl, getToken, Toast };
