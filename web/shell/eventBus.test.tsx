import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { EventBus } from './eventBus';
import { act, render } from '../foundation/testing/render';

afterEach(() => EventBus.all.clear());

describe('EventBus', () => {
  it('does nothing when no handler is registered', () => {
    expect(() => EventBus.emit('save')).not.toThrow();
  });

  it('runs a handler added during dispatch only from the next emit', () => {
    const calls: string[] = [];
    const late = () => calls.push('late');
    const first = () => {
      calls.push('first');
      EventBus.off('save', first);
      EventBus.on('save', late);
    };
    EventBus.on('save', first);
    EventBus.emit('save');
    expect(calls).toEqual(['first']);
    EventBus.emit('save');
    expect(calls).toEqual(['first', 'late']);
  });

  it('off removes the first registration of a handler, or all without one', () => {
    const handler = vi.fn();
    EventBus.on('insertSymbol', handler);
    EventBus.on('insertSymbol', handler);
    EventBus.off('insertSymbol', handler);
    EventBus.emit('insertSymbol', '。');
    expect(handler).toHaveBeenCalledOnce();
    EventBus.off('insertSymbol', vi.fn());
    EventBus.off('insertSymbol');
    EventBus.emit('insertSymbol', '。');
    expect(handler).toHaveBeenCalledOnce();
  });

  it('passes payloads and ends the dispatch when a handler throws', () => {
    const after = vi.fn();
    EventBus.on('textChanged', () => {
      throw new Error('boom');
    });
    EventBus.on('textChanged', after);
    expect(() => EventBus.emit('textChanged', { id: 'c', text: 't' })).toThrow('boom');
    expect(after).not.toHaveBeenCalled();
  });

  it('useEmitter delivers each event once to the latest inline handler', () => {
    const seen: string[] = [];
    let rerender: () => void = () => {};
    function Listener() {
      const [n, setN] = useState(0);
      rerender = () => setN(n + 1);
      EventBus.useEmitter('resetText', (text) => seen.push(`${n}:${text}`));
      return null;
    }
    const view = render(<Listener />);
    act(() => rerender());
    act(() => rerender());
    EventBus.emit('resetText', 'x');
    expect(seen).toEqual(['2:x']);
    view.unmount();
    EventBus.emit('resetText', 'y');
    expect(seen).toEqual(['2:x']);
  });
});
