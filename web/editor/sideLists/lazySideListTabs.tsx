// The tab page loads with its first showing: the lists and their virtual list stay out of the
// page's start-up script.
import { lazy, Suspense } from 'react';

const Tabs = lazy(() => import('./SideListTabs').then((module) => ({ default: module.SideListTabs })));

export function LazySideListTabs() {
  return (
    <Suspense fallback={null}>
      <Tabs />
    </Suspense>
  );
}
