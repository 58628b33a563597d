// The `state` a social login carries to the provider and back. When the program opens a provider's
// page it issues a state holding a fresh nonce; a link coming back is accepted only with a state the
// program issued, once, within ten minutes. A link crafted by another program or web page therefore
// cannot log anybody in or bind an account. The state still begins with the provider ("wx", "qq")
// and the kind ("login", "bind"), which the service and the callback page read.

export type SocialProvider = 'wx' | 'qq';
export type SocialKind = 'login' | 'bind';

const lifetime = 10 * 60 * 1000;
/** Issued states not used yet, with the moment each expires. Kept in memory only. */
const issued = new Map<string, number>();

function dropExpired(now: number): void {
  for (const [state, expires] of issued) if (expires <= now) issued.delete(state);
}

function nonce(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  return Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

/** A new state for a provider page about to be opened. */
function issue(provider: SocialProvider, kind: SocialKind): string {
  const now = Date.now();
  dropExpired(now);
  const state = `${provider}_${kind}_${nonce()}`;
  issued.set(state, now + lifetime);
  return state;
}

/** True once for a state this program issued less than ten minutes ago; it cannot be used again. */
function consume(state: string | undefined): boolean {
  dropExpired(Date.now());
  if (state === undefined || !issued.has(state)) return false;
  issued.delete(state);
  return true;
}

export const SocialState = { issue, consume };
