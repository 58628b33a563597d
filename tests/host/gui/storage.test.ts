// The writer's stored data in the real host: a database that will not open is said at once.
import { describe, it } from 'vitest';
import { Host, isolatedHome } from './support/host.ts';

/** Resolves once the page shows `text`, polling its body. */
async function waitForText(host: Host, text: string, timeout = 15_000): Promise<void> {
  const until = Date.now() + timeout;
  while (!(await host.eval<boolean>(`return document.body.innerText.includes(${JSON.stringify(text)})`))) {
    if (Date.now() > until) throw new Error(`the page never showed "${text}"`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

describe('the stored database in the host', () => {
  it('says at start-up that the stored database cannot be opened', async () => {
    const home = isolatedHome();
    try {
      const first = await Host.start({ env: home.env });
      // Raises the stored database to a version the store does not know; the page's own
      // connection gives way to the upgrade.
      await first.eval(`
        await new Promise((resolve, reject) => {
          const request = indexedDB.open('quarn_db', 5);
          request.onsuccess = () => resolve(request.result.close());
          request.onerror = () => reject(request.error);
        });
        return null;`);
      await first.stop();

      const again = await Host.start({ env: home.env });
      await waitForText(again, '本地数据库无法打开，写作内容无法保存！');
      await again.stop();
    } finally {
      home.remove();
    }
  });
});
