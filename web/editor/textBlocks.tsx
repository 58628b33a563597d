// The editor's blocks of paragraphs, drawn a slice at a time when many arrive at once.
//
// Drawing a paragraph costs the view a fraction of a millisecond, so a paste or a chapter of tens
// of thousands of lines would hold the page for many seconds in one task, and a letter typed
// after it would wait as long. When a change brings more new blocks than one task should draw,
// the blocks beside the selection are drawn at once and the others stand empty, as high as a
// block of two-line paragraphs, until later tasks draw them a few at a time; the page answers
// typing between those tasks. Anything that reads the drawn text of a range (copy, cut, drag)
// first draws every block that still waits.
import { useEffect, useLayoutEffect, useState, type ReactNode } from 'react';
import { flushSync } from 'react-dom';
import type { Descendant, Editor } from 'slate';
import type { RenderChunkProps } from 'slate-react';

/** New blocks one render may draw at once: 200 paragraphs, more than a window shows. */
const blocksDrawnAtOnce = 10;
/** Blocks within this many paragraphs of an end of the selection are drawn at once. */
const paragraphsDrawnAroundSelection = 40;
/** The time a later task should spend drawing waiting blocks, and the most blocks it draws. */
const sliceMs = 40;
const maxBlocksPerSlice = 50;

/** The drawing of an editor's blocks: the allowance of the current render and the blocks that wait. */
export class BlockDrawing {
  private allowance = blocksDrawnAtOnce;
  private readonly waiting = new Set<() => void>();
  private timer: ReturnType<typeof setTimeout> | undefined;
  private perSlice = 5;

  constructor(private readonly editor: Editor) {
    const { setFragmentData } = editor;
    // A copy, cut or drag takes the drawn text of the selection.
    editor.setFragmentData = (data, origin) => {
      this.drawAll();
      setFragmentData(data, origin);
    };
  }

  /** Whether a block that appears now, holding `content`, is drawn at once. */
  drawsAtOnce(content: BlockContent | undefined): boolean {
    if (this.mustDraw(content)) return true;
    if (this.allowance <= 0) return false;
    this.allowance--;
    return true;
  }

  /** Whether a block holding `content` must be drawn now: it is near an end of the selection, or its content is unknown. */
  mustDraw(content: BlockContent | undefined): boolean {
    const { selection } = this.editor;
    if (!content) return true;
    if (!selection) return false;
    const { firstIndex, paragraphs } = content;
    return [selection.anchor.path[0], selection.focus.path[0]].some(
      (index) => index >= firstIndex - paragraphsDrawnAroundSelection && index < firstIndex + paragraphs.length + paragraphsDrawnAroundSelection,
    );
  }

  /** Called once a render has been committed: the next render has its own allowance. */
  committed() {
    this.allowance = blocksDrawnAtOnce;
  }

  /** Queues a waiting block's `draw`; returns the function that takes it out of the queue. */
  wait(draw: () => void): () => void {
    this.waiting.add(draw);
    this.schedule();
    return () => this.waiting.delete(draw);
  }

  /** Draws every waiting block now. */
  drawAll() {
    if (this.waiting.size === 0) return;
    flushSync(() => this.drawNext(this.waiting.size));
  }

  stop() {
    clearTimeout(this.timer);
    this.waiting.clear();
  }

  private schedule() {
    if (this.timer === undefined) this.timer = setTimeout(this.slice);
  }

  /**
   * One later task: draws as many waiting blocks as fit the slice's time, judged by the previous
   * slice, and renders them within the task, so that drawing never piles up into one long render.
   * While a change of the document is still to be announced, the blocks wait for its render.
   */
  private readonly slice = () => {
    this.timer = undefined;
    if (this.editor.operations.length === 0) {
      const started = performance.now();
      flushSync(() => this.drawNext(this.perSlice));
      const spent = performance.now() - started;
      this.perSlice = Math.max(1, Math.min(maxBlocksPerSlice, Math.round((this.perSlice * sliceMs) / Math.max(1, spent))));
    }
    if (this.waiting.size > 0) this.schedule();
  };

  private drawNext(count: number) {
    for (const draw of [...this.waiting].slice(0, count)) {
      this.waiting.delete(draw);
      draw();
    }
  }
}

/**
 * The paragraphs of a lowest block and the index of its first, read from the element the view
 * gives for the block's content; undefined when that element does not look as expected, and the
 * block is then drawn at once.
 */
interface BlockContent {
  paragraphs: Descendant[];
  firstIndex: number;
}

function blockContent(children: ReactNode): BlockContent | undefined {
  const ancestor = (children as { props?: { ancestor?: { children?: unknown } } } | null)?.props?.ancestor;
  const leaves = ancestor?.children;
  if (!Array.isArray(leaves) || leaves.length === 0) return undefined;
  const paragraphs: Descendant[] = [];
  for (const leaf of leaves as { type?: unknown; node?: Descendant; index?: unknown }[]) {
    if (leaf.type !== 'leaf' || leaf.node === undefined) return undefined;
    paragraphs.push(leaf.node);
  }
  const firstIndex = (leaves[0] as { index?: unknown }).index;
  return typeof firstIndex === 'number' ? { paragraphs, firstIndex } : undefined;
}

/** The height a waiting block stands at: that of its paragraphs at two lines each. */
const waitingHeight = (paragraphs: number, linePx: number) => paragraphs * 2 * linePx;

interface BlockProps {
  drawing: BlockDrawing;
  attributes: RenderChunkProps['attributes'];
  children: ReactNode;
  linePx: number;
}

/**
 * A lowest block of paragraphs, drawn as a "text-editor-chunk" element, which the style sheet lets
 * skip layout and paint while out of view, so a keystroke in a long chapter costs the browser only
 * the block it lands in. The block holding an end of the selection is never skipped: WebKit places
 * a selection set inside a skipped block at the nearest laid-out position instead (the start of
 * that block), and typing would land there. The paragraphs at the selection's ends carry
 * `data-caret`, decided while rendering, so the block is laid out before the library sets the
 * page's selection into it.
 */
function Block({ drawing, attributes, children, linePx }: BlockProps) {
  const content = blockContent(children);
  const [drawn, setDrawn] = useState(() => drawing.drawsAtOnce(content));
  // A block the selection has come into is drawn at once: the page's caret must have text to stand in.
  if (!drawn && drawing.mustDraw(content)) setDrawn(true);
  useLayoutEffect(() => drawing.committed());
  useEffect(() => (drawn ? undefined : drawing.wait(() => setDrawn(true))), [drawing, drawn]);
  return (
    <div {...attributes} className="text-editor-chunk" style={drawn ? undefined : { height: waitingHeight(content?.paragraphs.length ?? 0, linePx) }}>
      {drawn ? children : null}
    </div>
  );
}

/** The editor's `renderChunk`: lowest blocks are drawn by `Block`, the blocks above them are plain. */
export function blockRenderer(drawing: BlockDrawing, linePx: number) {
  return function renderChunk({ attributes, children, lowest }: RenderChunkProps) {
    if (!lowest) return <div {...attributes}>{children}</div>;
    return (
      <Block drawing={drawing} attributes={attributes} linePx={linePx}>
        {children}
      </Block>
    );
  };
}
