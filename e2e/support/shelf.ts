// Getting a book onto the application's shelf the way a writer does: through the name dialog, which
// sits behind the login gate. Tests without the stand-in service log in with a token only.
import type { Page } from 'playwright-core';
import { pastClickLock } from './waits.ts';

export async function logInLocally(page: Page): Promise<void> {
  await page.evaluate(() => localStorage.setItem('ambit\\storage-token-key', 'token'));
}

/** Creates the book from the empty shelf's button (logged in) and waits for its cover. */
export async function createBookFromShelf(page: Page, name: string): Promise<void> {
  await page.getByRole('button', { name: '创建书籍' }).click();
  await submitBookName(page, name);
}

/** Types the name into the open "新建书籍" dialog and submits it; resolves once the cover shows. */
export async function submitBookName(page: Page, name: string): Promise<void> {
  const field = page.getByPlaceholder('请输入书籍名称');
  await field.fill(name);
  await field.press('Enter');
  // Until the dialog has gone, its closing backdrop takes the clicks meant for the shelf.
  await field.waitFor({ state: 'detached' });
  await page.getByTestId('screen-BookShelf').getByText(name, { exact: true }).first().waitFor();
}

/** Creates a book (logged in) and presses its cover, which opens its chapter in the desktop layout. */
export async function openNewBook(page: Page, name = '示例书籍'): Promise<void> {
  await createBookFromShelf(page, name);
  // The cover shows with the book's row; its chapter is written after it, and the bar waits for it.
  await page.getByTestId('continue-writing-bar').getByText(name, { exact: true }).waitFor();
  await cover(page, name).first().click({ force: true });
}

/** Opens a new book's chapter and waits until the editor holds it. */
export async function openNewBookInEditor(page: Page, name = '示例书籍'): Promise<void> {
  await openNewBook(page, name);
  await page.locator('[data-testid="screen-Editor"]:not([aria-busy="true"])').waitFor();
}

/**
 * The name under the book's first cover. A cover with dragging off carries aria-disabled from the
 * sortable hook, so clicks on it pass `force` to skip Playwright's enabled check.
 */
export const cover = (page: Page, name: string) =>
  page
    .getByTestId('screen-BookShelf')
    .getByText(name, { exact: true })
    // the continue-writing bar names a book too
    .and(page.locator(':not([data-testid="continue-writing-bar"] *)'))
    .filter({ visible: true });

/** Opens the cover's right-click menu and presses one of its items. */
export async function pressInBookMenu(page: Page, name: string, item: string): Promise<void> {
  // The menu ignores a right-click for 300 ms after it opened or closed.
  await pastClickLock(page);
  await cover(page, name).first().click({ button: 'right', force: true });
  await page.getByText(item, { exact: true }).click();
}
