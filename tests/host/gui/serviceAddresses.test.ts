// A test run's service addresses that the host cannot use stop its start, before any window opens,
// with a word on what is wrong: a test never runs against the built addresses by mistake.
import { afterAll, expect, it } from 'vitest';
import { isolatedHome, launchAgain } from './support/host.ts';

const home = isolatedHome();
afterAll(() => home.remove());

it('stops the start on malformed service addresses, saying what is wrong', async () => {
  const launch = await launchAgain(
    { ...home.env, SHELL_TEST_DRIVER: '1', SHELL_TEST_SERVICE_ADDRESSES: '{"apiBaseUrl": "127.0.0.1:40123"}' },
    [],
  );
  expect(launch).toEqual({
    code: 101,
    stdout: '',
    stderr: 'SHELL_TEST_SERVICE_ADDRESSES: apiBaseUrl is not an absolute http or https URL: 127.0.0.1:40123\n',
  });
});
