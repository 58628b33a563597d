// The screenshot library, loaded on first use rather than with the page.
export const loadScreenshotLibrary = () => import('modern-screenshot');
