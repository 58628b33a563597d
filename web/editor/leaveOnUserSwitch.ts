// The book the editor shows, and its chapter, belong to the database of the user who is logged in.
// Before another user's database replaces it (a logout, a login that ended elsewhere, a login), the
// book closes to the shelf the way a writer closes it: the leaving guard stores the chapter's text
// into its own database first. The switch waits until the editor is gone, so no key typed before
// it can land in a chapter the page no longer stores.
import { useEffect } from 'react';
import { DBManager } from '../data';
import { Navigation } from '../shell/navigation';
import { Router } from '../shell/router';

/** Closes every root-level route over the main one (the book and whatever lies over it) and shows the shelf. */
function closeToShelf(): void {
  const root = Navigation.getRootState();
  const main = root?.routes.find((route) => route.name === 'Main');
  if (root && main) Navigation.dispatch({ ...Navigation.StackActions.popTo('Main', main.params), target: root.key });
  Router.replaceSideBarScreen('BookShelf');
}

/** For the Editor screen: a change of user waits while the book closes to the shelf. */
export function useLeaveOnUserSwitch(): void {
  useEffect(() => {
    let gone = () => {};
    const unmounted = new Promise<void>((resolve) => (gone = resolve));
    let closing: Promise<void> | undefined;
    const stop = DBManager.onBeforeUserSwitch(() => {
      // A switch asked for again while the book closes (the user changed once more) waits for the same close.
      if (!closing) {
        closeToShelf();
        closing = unmounted;
      }
      return closing;
    });
    return () => {
      stop();
      gone();
    };
  }, []);
}
