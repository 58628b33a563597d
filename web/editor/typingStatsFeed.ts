// The Editor screen's side of the typing statistics: it runs the typing detection on every text
// report and passes the results, the chapter's word count and the focus changes to the panel.
import { useCallback, useRef, useState } from 'react';
import { calculateWordCount } from '../data';
import { TypingDetector } from './typingDetection';
import type { TypingStatsPanelHandle } from './TypingStatsPanel';

export function useTypingStatsFeed() {
  const panel = useRef<TypingStatsPanelHandle>(null);
  // Lives as long as the screen, so it outlasts the panel and spans chapter switches.
  const [detector] = useState(() => new TypingDetector());

  const reportText = useCallback(
    (text: string, compositionLength: number) => {
      // Counted once: a long chapter's count is the costliest step of a keystroke's report.
      const count = calculateWordCount(text);
      const { typing, typed } = detector.report(text, compositionLength, count);
      if (typing) panel.current?.handleInput();
      if (typed > 0) panel.current?.setInputCount(typed);
      panel.current?.setTextCount(count);
    },
    [detector],
  );
  const onFocus = useCallback(() => panel.current?.onFocus(), []);
  const onBlur = useCallback(() => panel.current?.onBlur(), []);

  return { panel, reportText, onFocus, onBlur };
}
