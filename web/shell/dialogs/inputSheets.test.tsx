// The name, content and choice sheets on the app's navigation container, opened through the Router.
import { closingActionsDue, renderDialogStack } from '../testing/dialogStack';
import { act, waitFor } from '../../foundation/testing/render';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { queryStore } from '../../foundation/keyValueStore';
import { Router } from '../router';
import { StorageKeys } from '../storageKeys';
import { ChooseListScreen } from './ChooseListScreen';
import type { ChooseListParams, InputContentParams, InputNameParams } from './dialogParams';
import { InputContentScreen } from './InputContentScreen';
import { InputNameScreen } from './InputNameScreen';

// The name and content sheets sit behind the login gate.
beforeEach(() => queryStore.setValue(StorageKeys.token, 'token'));
afterEach(() => localStorage.clear());

const sheets = { InputName: InputNameScreen, InputContent: InputContentScreen, ChooseList: ChooseListScreen };

async function openSheet(name: keyof typeof sheets, operation: () => void) {
  const stack = renderDialogStack({ sheets });
  await stack.open(name, operation);
  const field = () => stack.container.querySelector<HTMLInputElement & HTMLTextAreaElement>('input, textarea')!;
  const counter = () => stack.container.querySelector('[data-testid="input-counter"]')!.textContent;
  const disabled = (text: string) => stack.button(text).getAttribute('aria-disabled') === 'true';
  return { ...stack, field, counter, disabled };
}

/** Types into a field as the browser reports it: the value changes, then an input event. */
function type(field: HTMLInputElement | HTMLTextAreaElement, text: string) {
  const prototype = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  act(() => {
    Object.getOwnPropertyDescriptor(prototype, 'value')!.set!.call(field, text);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

const pressEnter = (field: HTMLElement) =>
  act(() => void field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true })));

describe('InputName', () => {
  const openName = (params: InputNameParams) =>
    openSheet('InputName', () => Router.openInputName({ title: '新建卷', buttonText: '创建', ...params }));

  it('counts the default text and enables the button', async () => {
    const { counter, disabled, field } = await openName({ defaultValue: '第一卷' });
    expect(counter()).toBe('3/20');
    expect(disabled('创建')).toBe(false);
    expect(field().maxLength).toBe(20);
  });

  it("takes the caller's length limit", async () => {
    const { counter, field } = await openName({ defaultValue: '卷', maxLength: 50 });
    expect(field().maxLength).toBe(50);
    expect(counter()).toBe('1/50');
  });

  it('with blanks only disables the button, and Enter does nothing', async () => {
    const onSuccess = vi.fn();
    const { field, counter, disabled, routeNames } = await openName({ onSuccess });
    type(field(), '   ');
    expect(counter()).toBe('3/20');
    expect(disabled('创建')).toBe(true);
    pressEnter(field());
    await closingActionsDue();
    expect(routeNames()).toEqual(['Home', 'Screen', 'InputName']);
    expect(onSuccess).not.toHaveBeenCalled();
  });

  it('pressed twice hands the untrimmed text over once, after the sheet has gone', async () => {
    const routesSeen: string[][] = [];
    const sheet = await openName({ onSuccess: () => routesSeen.push(sheet.routeNames()) });
    type(sheet.field(), ' 第二卷 ');
    act(() => [1, 2].forEach(() => sheet.button('创建').click()));
    await waitFor(() => expect(routesSeen).toHaveLength(1));
    await closingActionsDue();
    expect(routesSeen).toEqual([['Home', 'Screen']]);
    expect(sheet.routeNames()).toEqual(['Home', 'Screen']);
  });

  it('closed by its close button, it hands nothing over', async () => {
    const onSuccess = vi.fn();
    const { field, container, routeNames } = await openName({ onSuccess, defaultValue: '第一卷' });
    expect(field().value).toBe('第一卷');
    act(() => container.querySelector<HTMLElement>('[data-testid="sheet-close"]')!.click());
    await waitFor(() => expect(routeNames()).toEqual(['Home', 'Screen']));
    await closingActionsDue();
    expect(onSuccess).not.toHaveBeenCalled();
  });
});

describe('InputContent', () => {
  const openContent = (params: InputContentParams) => openSheet('InputContent', () => Router.openInputContent(params));

  it('counts the trimmed text and hands the text over with its blanks', async () => {
    const onSuccess = vi.fn();
    const { field, counter, disabled, button } = await openContent({ onSuccess });
    expect(disabled('完成')).toBe(true);
    type(field(), '  abc  ');
    expect(counter()).toBe('3/1000');
    act(() => [1, 2].forEach(() => button('完成').click()));
    await waitFor(() => expect(onSuccess).toHaveBeenCalled());
    await closingActionsDue();
    expect(onSuccess.mock.calls).toEqual([['  abc  ']]);
  });

  it('"取消" closes it without handing anything over', async () => {
    const onSuccess = vi.fn();
    const { button, routeNames } = await openContent({ onSuccess, defaultValue: '简介' });
    act(() => button('取消').click());
    await waitFor(() => expect(routeNames()).toEqual(['Home', 'Screen']));
    await closingActionsDue();
    expect(onSuccess).not.toHaveBeenCalled();
  });
});

describe('ChooseList', () => {
  const data = ['男', '女', '保密'];
  const openList = (params: ChooseListParams) => openSheet('ChooseList', () => Router.openChooseList({ title: '性别', data, ...params }));

  it.each([
    ['without a default, until a row is picked', undefined, [[0, false]]],
    ['with default 2, picking row 2 again', 2, [[2, true], [0, false], [2, true]]],
  ] as const)('keeps "完成" disabled %s', async (_case, defaultIndex, picks) => {
    const { button, disabled } = await openList({ defaultIndex });
    expect(disabled('完成')).toBe(true);
    for (const [row, stillDisabled] of picks) {
      act(() => button(data[row]).click());
      expect(disabled('完成')).toBe(stillDisabled);
    }
  });

  it('hands the choice over once, before the sheet closes', async () => {
    const routesSeen: string[][] = [];
    const sheet = await openList({ onSelectedIndex: (index) => routesSeen.push([...sheet.routeNames(), String(index)]) });
    act(() => sheet.button('女').click());
    act(() => [1, 2].forEach(() => sheet.button('完成').click()));
    expect(routesSeen).toEqual([['Home', 'Screen', 'ChooseList', '1']]);
    await waitFor(() => expect(sheet.routeNames()).toEqual(['Home', 'Screen']));
  });
});
