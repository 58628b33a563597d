// Earlier versions of a chapter side by side with their text: the list of version times on the left,
// the selected version on the right with what changed since the version just before it. A long
// text goes on screen a few paragraphs per frame.
import { Fragment, memo, useEffect, useMemo, useState } from 'react';
import { Pressable, ScrollView, StyleSheet, Text, View, type TextStyle } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { UiKit } from '../../design';
import { diffParagraphs, nextBatchEnd } from './paragraphs';
import { useVersionDiff } from './useVersionDiff';
import { comparedPair, comparisonLabel, formatVersionTime, type DiffSegment, type Version } from './versions';

export interface VersionDiffViewProps {
  /** The chapter's name. */
  name?: string;
  /** Newest first. */
  data: readonly Version[];
  onExplainPress: () => void;
}

/** Characters put on screen per frame: a long chapter appears over a few frames, never in one long task. */
const CHARACTERS_PER_FRAME = 20_000;

/** How many of the paragraphs are on screen: a first batch at once, one more batch per frame. */
function useProgressiveCount(paragraphs: readonly DiffSegment[][]): number {
  const [progress, setProgress] = useState({ paragraphs, shown: 0 });
  const shown = progress.paragraphs === paragraphs ? progress.shown : nextBatchEnd(paragraphs, 0, CHARACTERS_PER_FRAME);
  useEffect(() => {
    if (shown >= paragraphs.length) return undefined;
    const frame = requestAnimationFrame(() => setProgress({ paragraphs, shown: nextBatchEnd(paragraphs, shown, CHARACTERS_PER_FRAME) }));
    return () => cancelAnimationFrame(frame);
  }, [paragraphs, shown]);
  return shown;
}

/** The three looks of compared text, made once per palette: compiled styles keep thousands of spans cheap. */
function useDiffLooks() {
  const colors = UiKit.useThemeColors();
  return useMemo(
    () =>
      StyleSheet.create({
        [-1]: { color: colors.text.secondary, textDecorationLine: 'line-through', textDecorationColor: colors.semantic.error },
        [0]: { color: colors.text.primary },
        [1]: { color: colors.text.inverse, backgroundColor: colors.semantic.success },
      }),
    [colors],
  );
}

type DiffLooks = ReturnType<typeof useDiffLooks>;

const Paragraph = memo(function Paragraph({ segments, looks }: { segments: DiffSegment[]; looks: DiffLooks }) {
  return (
    <Text selectable style={[UiKit.textStyles.font15, styles.text]}>
      {segments.map(([operation, text], index) => (
        <Text key={index} style={looks[operation]} dataSet={{ diff: String(operation) }}>
          {text}
        </Text>
      ))}
    </Text>
  );
});

function Segments({ segments }: { segments: DiffSegment[] }) {
  const paragraphs = useMemo(() => diffParagraphs(segments), [segments]);
  const shown = useProgressiveCount(paragraphs);
  const looks = useDiffLooks();
  return (
    <View testID="version-text" dataSet={{ complete: String(shown === paragraphs.length) }}>
      {paragraphs.slice(0, shown).map((paragraph, index) => (
        <Paragraph key={index} segments={paragraph} looks={looks} />
      ))}
    </View>
  );
}

export function VersionDiffView({ name, data, onExplainPress }: VersionDiffViewProps) {
  const colors = UiKit.useThemeColors();
  const { bottom } = useSafeAreaInsets();
  const [index, setIndex] = useState(0);
  const { selected, base } = comparedPair(data, index);
  const segments = useVersionDiff(base?.content, selected?.content);
  const hairline = { borderColor: colors.border.primary };

  return (
    <View style={[styles.screen, { backgroundColor: colors.background.primary }]}>
      <View style={[styles.infoBar, hairline]}>
        <Text style={[UiKit.textStyles['font12-medium'], { color: colors.text.gray }]} testID="comparison-label">
          {comparisonLabel(base)}
        </Text>
        <UiKit.IconButton icon="info-circle" iconSize={20} iconColor={colors.text.gray} containerColor="transparent" onPress={onExplainPress} testID="backup-explain" />
      </View>
      <View style={styles.body}>
        <View style={[styles.versions, hairline]}>
          <Text style={[UiKit.textStyles['font12-medium'], styles.versionsHeader, hairline, { color: colors.text.gray }]}>版本列表</Text>
          <ScrollView showsVerticalScrollIndicator={false} contentContainerStyle={{ paddingBottom: bottom }}>
            {data.map((version, row) => (
              <Pressable
                key={row}
                onPress={() => setIndex(row)}
                style={[styles.version, hairline, row === index && { backgroundColor: colors.semantic.brandSubtle }]}
                role="button"
                aria-selected={row === index}
              >
                <Text
                  style={[
                    UiKit.textStyles['font11-semibold'],
                    styles.versionTime,
                    { color: row === index ? colors.semantic.brand : row === index + 1 ? colors.text.primary : colors.text.gray },
                  ]}
                >
                  {formatVersionTime(version)
                    .split(' ')
                    .map((part, at) => (
                      // The date and the time each stay whole; the column breaks only between them.
                      <Fragment key={at}>
                        {at > 0 && ' '}
                        <Text style={unbroken}>{part}</Text>
                      </Fragment>
                    ))}
                </Text>
              </Pressable>
            ))}
          </ScrollView>
        </View>
        <ScrollView style={styles.pane} contentContainerStyle={[styles.paneContent, { paddingBottom: 12 + bottom }]}>
          <Text style={[UiKit.textStyles['font17-medium'], styles.name, { color: colors.text.primary }]}>{name}</Text>
          {selected && segments && <Segments segments={segments} />}
        </ScrollView>
      </View>
    </View>
  );
}

/** A style the page's text understands but the native style types do not list. */
const unbroken = { whiteSpace: 'nowrap' } as TextStyle;

const styles = StyleSheet.create({
  screen: { flex: 1 },
  infoBar: {
    height: 44,
    flexDirection: 'row',
    alignItems: 'center',
    justifyContent: 'space-between',
    paddingLeft: 12,
    paddingRight: 8,
    borderBottomWidth: StyleSheet.hairlineWidth,
  },
  body: { flex: 1, flexDirection: 'row' },
  versions: { width: 90, borderRightWidth: StyleSheet.hairlineWidth },
  versionsHeader: { textAlign: 'center', paddingVertical: 12, borderBottomWidth: StyleSheet.hairlineWidth },
  version: { height: 50, paddingHorizontal: 10, justifyContent: 'center', borderBottomWidth: StyleSheet.hairlineWidth, cursor: 'pointer' },
  versionTime: { lineHeight: 15 },
  pane: { flex: 1 },
  paneContent: { padding: 12 },
  name: { marginBottom: 16 },
  text: { lineHeight: 23 },
});
