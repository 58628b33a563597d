// The parameters the Router opened the current screen with; any may be missing.
import { Navigation } from '../../shell/navigation';

export function useRouteParams<P extends object>(): Partial<P> {
  return (Navigation.useRoute().params ?? {}) as Partial<P>;
}
