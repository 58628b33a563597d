/**
 * Resolves in a fresh task, once every promise step queued before it has run. A message is not
 * throttled the way a timer is in a hidden window.
 */
export function nextTask(): Promise<void> {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}
