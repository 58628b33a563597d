// Tells typing apart from other text changes (pastes, deletions, typesetting, chapter loads) by
// comparing each text the editor reports with the one before it.
import { calculateWordCount } from '../data';

/**
 * A change that adds at least 1 and at most this many UTF-16 units is a keystroke. It is also the
 * number of new Chinese characters a change outside a composition may add and still count.
 */
export const TYPING_DELTA_LIMIT = 1;

export interface TypingActivity {
  /** The report shows the writer at work: a keystroke or an open composition. */
  typing: boolean;
  /** Chinese characters typed by this change, to add to the day's count. */
  typed: number;
}

/** Kept for the editor's lifetime, across chapters: a load is measured against the last text shown. */
export class TypingDetector {
  /** The length of the last text reported outside a composition, and its Chinese characters. */
  private previousLength = 0;
  private previousCount = 0;
  /**
   * How many new characters the next change may add and still count as typed. An IME commit of n
   * characters follows composition updates at least n units long (its pinyin), so the last
   * composition length widens the allowance for the commit.
   */
  private allowance = TYPING_DELTA_LIMIT;

  /** `count` is the text's Chinese characters, for a caller that has counted them already. */
  report(text: string, compositionLength: number, count = calculateWordCount(text)): TypingActivity {
    if (compositionLength > 0) {
      this.allowance = compositionLength;
      return { typing: true, typed: 0 };
    }
    const rise = text.length - this.previousLength;
    const gain = count - this.previousCount;
    const typed = gain > 0 && gain <= this.allowance ? gain : 0;
    if (typed > 0) this.allowance = TYPING_DELTA_LIMIT;
    this.previousLength = text.length;
    this.previousCount = count;
    return { typing: rise > 0 && rise <= TYPING_DELTA_LIMIT, typed };
  }
}
