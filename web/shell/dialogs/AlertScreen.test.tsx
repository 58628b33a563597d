import { renderDialogStack } from '../testing/dialogStack';
import { act, pause, waitFor } from '../../foundation/testing/render';
import { describe, expect, it, vi } from 'vitest';
import { Router } from '../router';
import { AlertScreen } from './AlertScreen';
import type { AlertParams } from './dialogParams';

async function openAlert(params: AlertParams) {
  const stack = renderDialogStack({ dialogs: { Alert: AlertScreen } });
  await stack.open('Alert', () => Router.openAlert(params));
  const card = () => stack.container.querySelector<HTMLElement>('[data-testid="dialog-Alert"]');
  return { ...stack, card };
}

/**
 * Lets the intercept's answer, a promise already settled, and the navigation's updates run: a timer
 * comes due only after them. Enough to show that a press which was kept did NOT close the dialog.
 */
const settle = () => pause(0);

describe('title', () => {
  it.each([
    ['no title', '温馨提示', {}],
    ['an empty title', '', { title: '' }],
    ['a title', '删除书籍', { title: '删除书籍' }],
  ])('with %s shows "%s"', async (_case, shown, params: AlertParams) => {
    const { card } = await openAlert({ ...params, content: '确定吗？' });
    expect(card()!.textContent).toBe(`${shown}确定吗？取消确定`);
  });
});

describe('presses', () => {
  it.each([
    ['submit', '确定', 'interceptSubmit'],
    ['cancel', '取消', 'interceptCancel'],
  ] as const)('an intercept resolving true keeps the dialog and skips %s; false closes it and calls it', async (callback, label, intercept) => {
    let keep = true;
    const params = { [callback]: vi.fn(), [intercept]: vi.fn(async () => keep) };
    const { button, routeNames } = await openAlert(params);
    act(() => button(label).click());
    await settle();
    expect(routeNames()).toEqual(['Home', 'Screen', 'Alert']);
    expect(params[callback]).not.toHaveBeenCalled();

    keep = false;
    act(() => button(label).click());
    await waitFor(() => expect(routeNames()).toEqual(['Home', 'Screen']));
    expect(params[callback]).toHaveBeenCalledOnce();
  });

  it('a double press calls back once and pops only the dialog', async () => {
    const params = { submit: vi.fn(), cancel: vi.fn() };
    const { button, routeNames } = await openAlert(params);
    act(() => {
      button('确定').click();
      button('确定').click();
      button('取消').click();
    });
    await waitFor(() => expect(params.submit).toHaveBeenCalled());
    expect(params.submit).toHaveBeenCalledOnce();
    expect(params.cancel).not.toHaveBeenCalled();
    expect(routeNames()).toEqual(['Home', 'Screen']);
  });

  it('ignores presses while an intercept is pending', async () => {
    let answer!: (keep: boolean) => void;
    const params = { submit: vi.fn(), interceptSubmit: vi.fn(() => new Promise<boolean>((resolve) => (answer = resolve))) };
    const { button, routeNames } = await openAlert(params);
    act(() => button('确定').click());
    act(() => button('确定').click());
    expect(params.interceptSubmit).toHaveBeenCalledOnce();
    answer(false);
    await waitFor(() => expect(routeNames()).toEqual(['Home', 'Screen']));
    expect(params.submit).toHaveBeenCalledOnce();
  });

  it('calls back as soon as the dialog starts closing', async () => {
    const { button, routeNames } = await openAlert({ submit: () => routes.push(routeNames()) });
    const routes: string[][] = [];
    act(() => button('确定').click());
    expect(routes).toEqual([['Home', 'Screen']]);
  });
});
