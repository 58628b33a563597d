import { describe, expect, it } from 'vitest';
import { isShownSettingRow, verifiedSettingRoutes } from './settingMenuSections';
import { isLabelOnFill, progressFill, progressLabel } from './updateProgress';

describe('settings menu rows', () => {
  it.each([
    ['InviteFriends', true, false],
    ['Theme', true, false],
    ['permission', false, false],
    ['Account', true, true],
    ['cache', true, true],
    ['About', true, true],
  ])('%s shows on the desktop: %s, compact: %s', (route, desktop, compact) => {
    expect(isShownSettingRow(route, true)).toBe(desktop);
    expect(isShownSettingRow(route, false)).toBe(compact);
  });

  it('counts the pages that need a login', () => {
    expect(verifiedSettingRoutes).toEqual(['Account', 'LoginDevice', 'InviteFriends', 'Laboratory']);
  });
});

describe('the update button while an update runs', () => {
  it.each([
    [{ percent: 0, received: 0 }, '0%', 0, false],
    [{ percent: 50, received: 500 }, '50%', 50, false],
    [{ percent: 51, received: 510 }, '51%', 51, true],
    [{ percent: null, received: 0 }, '0.0 MB', 0, false],
    [{ percent: null, received: 5 * 1024 * 1024 + 300_000 }, '5.3 MB', 0, false],
  ])('%j reads %s over a fill of %i (light text: %s)', (progress, label, fill, onFill) => {
    expect(progressLabel(progress)).toBe(label);
    expect(progressFill(progress)).toBe(fill);
    expect(isLabelOnFill(progress)).toBe(onFill);
  });

  it('reads in light text before it starts', () => {
    expect(isLabelOnFill(undefined)).toBe(true);
  });
});
