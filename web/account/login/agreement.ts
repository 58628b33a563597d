// Logging in needs the agreement: ticked already, or agreed to in the confirmation, which ticks it.
import { Alerts } from '../../shell/dialogs/alerts';

/** Runs `proceed` when agreed; otherwise asks, and on agreement calls `tick` and then `proceed`. */
export function withAgreement(agreed: boolean, tick: () => void, proceed: () => void): void {
  if (agreed) {
    proceed();
    return;
  }
  Alerts.showAgreement(() => {
    tick();
    proceed();
  });
}

/** For the social buttons: resolves false (go on) once agreed; a declined confirmation never resolves. */
export const agreementGate = (agreed: boolean, tick: () => void) => (): Promise<boolean> =>
  new Promise((resolve) => withAgreement(agreed, tick, () => resolve(false)));
