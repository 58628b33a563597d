// Pages of the product's website shown in the app-wide bottom sheet.
import { SheetController } from '../../design';
import { AppConfig, handleProtocolUrl } from '../appConfig';

export const WebPages = {
  showWebSite: () => SheetController.showWebView(AppConfig.APP_WEBSITE),
  showAgreement: () => SheetController.showWebView(handleProtocolUrl('agreement')),
  showPrivacy: () => SheetController.showWebView(handleProtocolUrl('privacy')),
  /** "ipr", "agreement", "privacy", or "" for the home page. */
  showProtocol: (page: string) => SheetController.showWebView(handleProtocolUrl(page)),
};
