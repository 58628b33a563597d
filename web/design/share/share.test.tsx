import { render } from '../../foundation/testing/render';
import { createRef } from 'react';
import { Text } from 'react-native';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { normalPalette } from '../theme/palettes';
import { ShareViewShot } from './ShareViewShot';
import { captureElement, captureTimeoutMs, type ViewShotHandle } from './ViewShot';
import { Watermark } from './Watermark';
import { watermarkFrame, watermarkTiles } from './watermark';

const domToBlob = vi.hoisted(() => vi.fn());
vi.mock('modern-screenshot', () => ({ domToBlob }));

describe('watermark geometry', () => {
  it.each([
    // view width, height → drawing frame, then the x of each row's tiles (rows 80 apart)
    [150, 300, { width: 300, height: 380, left: -75 }, [[0, 150], [75, 225], [0, 150], [75, 225], [0, 150]]],
    [100, 0, { width: 200, height: 80, left: -50 }, [[0, 150]]],
    [40, 1, { width: 80, height: 81, left: -20 }, [[0], [75]]],
    // An odd row with no room after its half-tile offset stays empty.
    [37.5, 1, { width: 75, height: 81, left: -18.75 }, [[0], []]],
    [0, 0, { width: 0, height: 80, left: -0 }, [[]]],
  ])('a view %d by %d', (viewWidth, viewHeight, frame, rows) => {
    expect(watermarkFrame(viewWidth, viewHeight)).toEqual(frame);
    const tiles = watermarkTiles(frame.width, frame.height);
    const expected = rows.flatMap((xs, row) => xs.map((x) => ({ x, y: 80 * row })));
    expect(tiles).toEqual(expected);
  });

  it('draws each tile as the faint slanted image and name', () => {
    const { container } = render(<Watermark width={150} height={300} name="砚舟" source="/assets/logo.png" />);
    const svg = container.querySelector('svg')!;
    expect([svg.getAttribute('width'), svg.getAttribute('height')]).toEqual(['300', '380']);
    expect(svg.style.left).toBe('-75px');
    const groups = Array.from(container.querySelectorAll('g'));
    expect(groups).toHaveLength(10);
    expect(groups[3].getAttribute('transform')).toBe('translate(225 80) rotate(-30 75 40)');
    expect(groups[3].getAttribute('opacity')).toBe('0.2');
    const image = groups[3].querySelector('image')!;
    expect([image.getAttribute('href'), image.getAttribute('width'), image.getAttribute('height')]).toEqual(['/assets/logo.png', '25', '25']);
    const text = groups[3].querySelector('text')!;
    expect(text.textContent).toBe('砚舟');
    expect([text.getAttribute('x'), text.getAttribute('y'), text.style.fontSize]).toEqual(['35', '18', '15px']);
    expect(text.getAttribute('fill')).toBe(normalPalette.text.disabled);
  });
});

it('a share view shows its watermark only while someone receives the capture', () => {
  const content = <Text>今日码字</Text>;
  const without = render(<ShareViewShot name="砚舟">{content}</ShareViewShot>);
  expect(without.container.querySelector('svg')).toBeNull();
  expect(without.container.textContent).toBe('今日码字');
  const withCapture = render(<ShareViewShot name="砚舟" onCapture={() => {}}>{content}</ShareViewShot>);
  expect(withCapture.container.querySelector('svg')).not.toBeNull();
});

describe('capture', () => {
  const png = new Blob([new Uint8Array([0x89, 0x50, 0x4e, 0x47])], { type: 'image/png' });
  let element: HTMLElement;
  let live: Set<string>;

  beforeEach(() => {
    element = document.createElement('div');
    Object.defineProperties(element, { offsetWidth: { value: 120 }, offsetHeight: { value: 80 } });
    live = new Set();
    let next = 0;
    vi.spyOn(URL, 'createObjectURL').mockImplementation(() => {
      const uri = `blob:test/${next++}`;
      live.add(uri);
      return uri;
    });
    vi.spyOn(URL, 'revokeObjectURL').mockImplementation((uri) => void live.delete(uri));
    domToBlob.mockReset();
  });
  afterEach(() => expect(live.size).toBe(0));

  it('renders at twice the size and hands over the address, valid during the call, and the image itself', async () => {
    domToBlob.mockResolvedValue(png);
    const calls: { uri: string; live: boolean; image: Blob }[] = [];
    await captureElement(element, (uri, image) => calls.push({ uri, live: live.has(uri), image }));
    expect(domToBlob).toHaveBeenCalledWith(element, {
      type: 'image/png',
      width: 240,
      height: 160,
      style: { transform: 'scale(2)', transformOrigin: 'top left', width: '120px', height: '80px' },
      features: { fixSvgXmlDecode: false },
    });
    expect(calls).toEqual([{ uri: 'blob:test/0', live: true, image: png }]);
    expect(live.has(calls[0].uri)).toBe(false);
  });

  it('a failed rendering calls nothing and leaves no address behind', async () => {
    domToBlob.mockRejectedValue(new Error('tainted canvas'));
    const onCapture = vi.fn();
    await expect(captureElement(element, onCapture)).resolves.toBeUndefined();
    expect(onCapture).not.toHaveBeenCalled();
    expect(URL.createObjectURL).not.toHaveBeenCalled();
  });

  it('a rendering that never ends gives up after the time limit, calling nothing', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    try {
      domToBlob.mockReturnValue(new Promise(() => {}));
      const onCapture = vi.fn();
      let settled = false;
      void captureElement(element, onCapture).then(() => (settled = true));
      await vi.advanceTimersByTimeAsync(captureTimeoutMs - 1);
      expect(settled).toBe(false);
      await vi.advanceTimersByTimeAsync(1);
      expect(settled).toBe(true);
      expect(onCapture).not.toHaveBeenCalled();
    } finally {
      vi.useRealTimers();
    }
  });

  it('without a receiver renders and hands the image to nobody', async () => {
    domToBlob.mockResolvedValue(png);
    await captureElement(element, undefined);
    expect(domToBlob).toHaveBeenCalledTimes(1);
    expect(URL.createObjectURL).not.toHaveBeenCalled();
  });

  it('a consumer that throws still gets its address revoked', async () => {
    domToBlob.mockResolvedValue(png);
    await expect(
      captureElement(element, () => {
        throw new Error('disk full');
      }),
    ).rejects.toThrow('disk full');
  });

  it('through the share view reference, captures the share view', async () => {
    domToBlob.mockResolvedValue(png);
    const ref = createRef<ViewShotHandle>();
    const onCapture = vi.fn();
    const { container } = render(
      <ShareViewShot ref={ref} onCapture={onCapture}>
        <Text>今日码字</Text>
      </ShareViewShot>,
    );
    await ref.current!.capture();
    expect(domToBlob.mock.calls[0][0]).toBe(container.firstElementChild);
    expect(onCapture).toHaveBeenCalledWith('blob:test/0', png);
  });
});
