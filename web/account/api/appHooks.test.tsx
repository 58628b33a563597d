import { beforeAll, expect, it } from 'vitest';
import { act } from '../../foundation/testing/render';
import { setBaseURL } from './apiClient';
import { useUploadFile } from './appHooks';
import { ApiPaths } from './apiPaths';
import { renderWithQueries } from './testing/renderWithQueries';
import { startTestServers } from './testing/testServers';

const servers = startTestServers();
beforeAll(() => {
  setBaseURL(servers.scripted.url);
});

it('uploads a picture as a multipart form and resolves with the stored file’s URL', async () => {
  servers.scripted.reply({ body: { status: 200, data: 'http://files/avatar/1.jpg' } });
  const form = new FormData();
  form.append('file', new Blob([new Uint8Array([1, 2, 3])], { type: 'image/jpeg' }), '1700000000000.jpg');
  form.append('folder', 'avatar');
  const { result } = renderWithQueries(useUploadFile);

  let url: string | null = null;
  await act(async () => {
    url = await result.current.mutateAsync(form);
  });
  expect(url).toBe('http://files/avatar/1.jpg');

  const [request] = servers.scripted.requests;
  expect(request).toMatchObject({ method: 'POST', url: ApiPaths.uploadFilePath });
  const received = await new Response(request.body, { headers: { 'Content-Type': request.headers['content-type']! } }).formData();
  const file = received.get('file') as File;
  expect([file.name, file.type, [...new Uint8Array(await file.arrayBuffer())], received.get('folder')]).toEqual([
    '1700000000000.jpg',
    'image/jpeg',
    [1, 2, 3],
    'avatar',
  ]);
});
