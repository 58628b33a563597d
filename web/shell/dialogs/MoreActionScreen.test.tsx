import { closingActionsDue, renderDialogStack } from '../testing/dialogStack';
import { act, waitFor } from '../../foundation/testing/render';
import { describe, expect, it, vi } from 'vitest';
import { Router } from '../router';
import type { ActionSheetItem } from './actionSheetItem';
import { AlertScreen } from './AlertScreen';
import { MoreActionScreen } from './MoreActionScreen';

async function openSheet(items: ActionSheetItem[][]) {
  const stack = renderDialogStack({ sheets: { MoreAction: MoreActionScreen }, dialogs: { Alert: AlertScreen } });
  await stack.open('MoreAction', () => Router.openMoreAction({ items }));
  return stack;
}

describe('action sheet', () => {
  it("runs a pressed item's action once, after the sheet has gone, so its dialog stacks on the screen below", async () => {
    const routesSeen: string[][] = [];
    const trash = vi.fn(() => {
      routesSeen.push(stack.routeNames());
      Router.openAlert({ content: '确定删除？' });
    });
    const stack = await openSheet([[{ icon: 'quarn-book-create', text: '新建书籍' }, { icon: 'trash', text: '删除书籍', danger: true, onPress: trash }]]);
    act(() => [1, 2].forEach(() => stack.button('删除书籍').click()));
    expect(trash).not.toHaveBeenCalled();
    await waitFor(() => expect(trash).toHaveBeenCalled());
    await closingActionsDue();
    expect(trash).toHaveBeenCalledOnce();
    expect(routesSeen).toEqual([['Home', 'Screen']]);
    expect(stack.routeNames()).toEqual(['Home', 'Screen', 'Alert']);
  });

  it('"取消" and a press on an item together close only the sheet and run nothing', async () => {
    const onPress = vi.fn();
    const stack = await openSheet([[{ icon: 'trash', text: '删除', onPress }]]);
    act(() => {
      stack.button('取消').click();
      stack.button('删除').click();
    });
    await waitFor(() => expect(stack.routeNames()).toEqual(['Home', 'Screen']));
    await closingActionsDue();
    expect(onPress).not.toHaveBeenCalled();
  });
});
