// First: the testing render fills in what jsdom lacks before the page's libraries load.
import { renderDialogStack } from '../shell/testing/dialogStack';
import { act, waitFor } from '../foundation/testing/render';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { beforeAll, expect, it, vi } from 'vitest';
import { setBaseURL } from '../account/api/apiClient';
import { ApiPaths } from '../account/api/apiPaths';
import { startTestServers } from '../account/api/testing/testServers';
import { Toast } from '../design';
import { Router } from '../shell/router';
import { FeedbackScreen } from './FeedbackScreen';

const servers = startTestServers();
beforeAll(() => setBaseURL(servers.scripted.url));

function Feedback() {
  return (
    <QueryClientProvider client={new QueryClient()}>
      <FeedbackScreen />
    </QueryClientProvider>
  );
}

it('keeps the text and says why when the service refuses the feedback', async () => {
  servers.scripted.reply({ body: { status: 500, data: null, message: '服务异常，请稍后再试' } });
  const error = vi.spyOn(Toast, 'error');
  const stack = renderDialogStack({ sheets: { Feedback } });
  await stack.open('Feedback', Router.openFeedback);
  const field = stack.container.querySelector<HTMLTextAreaElement>('textarea')!;
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!.call(field, '保存后字数不对');
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
  act(() => stack.button('提交反馈').click());

  await waitFor(() => expect(error).toHaveBeenCalledWith('服务异常，请稍后再试'));
  expect(JSON.parse(servers.scripted.requests.at(-1)!.body)).toMatchObject({ type: 'bug', content: '保存后字数不对' });
  expect(servers.scripted.requests.at(-1)!.url).toBe(ApiPaths.feedbackSavePath);
  expect(stack.routeNames().at(-1)).toBe('Feedback');
  expect(field.value).toBe('保存后字数不对');
});
