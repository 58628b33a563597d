// One chapter as a share image: the writer, the chapter's name and its whole text, with the footer.
import { useRef } from 'react';
import { ScrollView, StyleSheet, Text, View } from 'react-native';
import { useCurrentUserInfo } from '../../account/loginState';
import { useChapterWithContent } from '../../data';
import { Assets, UiKit, type CaptureCallback, type ViewShotHandle } from '../../design';
import { AppConfig } from '../../shell/appConfig';
import { useRevealThenCapture } from './useRevealThenCapture';

export function ChapterShareHeader() {
  const colors = UiKit.useThemeColors();
  const user = useCurrentUserInfo();
  return (
    <View style={styles.header}>
      {/* The picture is the round frame's own background, there at once: a lazily loaded picture was
          caught by the capture while still fading in, and WebKit leaves a picture inside a clipped
          frame out of the capture. */}
      <div
        data-testid="share-avatar"
        style={{ ...avatarFrame, borderColor: colors.border.primary, backgroundImage: `url(${JSON.stringify(user?.avatar || Assets.logo)})` }}
      />
      <View style={styles.names}>
        <Text numberOfLines={1} style={[UiKit.textStyles['font16-semibold'], styles.line, { color: colors.text.primary }]}>
          {user?.nickName ?? ''}
        </Text>
        <Text numberOfLines={1} style={[UiKit.textStyles.font12, styles.line, { color: colors.text.secondary }]}>
          砚舟号: {user?.cornetId ?? ''}
        </Text>
      </View>
    </View>
  );
}

export function ChapterShare({ chapterId, onCapture }: { chapterId: string; onCapture: CaptureCallback }) {
  const colors = UiKit.useThemeColors();
  const { chapter, content } = useChapterWithContent(chapterId);
  const shot = useRef<ViewShotHandle>(null);
  const reveal = useRevealThenCapture(() => shot.current?.capture(), onCapture);
  return (
    <View testID="chapter-share" style={[styles.fill, reveal.style, { backgroundColor: colors.background.primary }]}>
      <ScrollView showsVerticalScrollIndicator={false}>
        <UiKit.ShareViewShot
          ref={shot}
          onCapture={reveal.onCapture}
          name={AppConfig.APP_NAME}
          source={Assets.logoShadow}
          style={[styles.shot, { backgroundColor: colors.background.primary }]}
        >
          <ChapterShareHeader />
          <View style={styles.rule}>
            <UiKit.DashedLine />
          </View>
          <Text style={[UiKit.textStyles['font20-semibold'], styles.title, { color: colors.text.primary }]}>{chapter?.name}</Text>
          <Text style={[UiKit.textStyles.font15, styles.text, { color: colors.text.primary }]}>{content?.content}</Text>
          <UiKit.ShareViewFooter name={AppConfig.APP_NAME} slogan={AppConfig.APP_SLOGAN} source={Assets.logoShadow} />
        </UiKit.ShareViewShot>
      </ScrollView>
    </View>
  );
}

const avatarFrame = {
  flexShrink: 0,
  width: 56,
  height: 56,
  boxSizing: 'border-box',
  borderRadius: 28,
  borderStyle: 'solid',
  borderWidth: StyleSheet.hairlineWidth,
  backgroundSize: 'cover',
  backgroundPosition: 'center',
} as const;

const styles = StyleSheet.create({
  fill: { flex: 1 },
  shot: { padding: 16, paddingRight: 12 },
  header: { flexDirection: 'row', paddingTop: 4, paddingBottom: 20 },
  names: { flex: 1, paddingLeft: 16, justifyContent: 'center' },
  line: { lineHeight: 28 },
  rule: { paddingRight: 4 },
  title: { lineHeight: 25, marginVertical: 16 },
  text: { lineHeight: 23, minHeight: 150 },
});
