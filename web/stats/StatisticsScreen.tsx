// The writer's statistics page: today, the three charts and the history. With `onCapture` it is
// the body of the statistics share image instead, always one column with the share footer.
import { useImperativeHandle, useRef, type Ref } from 'react';
import { ScrollView, StyleSheet, View } from 'react-native';
import { Assets, UiKit, type CaptureCallback, type ViewShotHandle } from '../design';
import { AppConfig } from '../shell/appConfig';
import { useBottomInset } from '../shell/windowInsets';
import { StatisticsCharts } from './charts/StatisticsCharts';
import { HistoryPanel } from './panels/HistoryPanel';
import { TodayCard } from './panels/TodayCard';

export interface StatisticsScreenHandle {
  /** Captures the page now. */
  share(): Promise<void>;
}

export interface StatisticsScreenProps {
  ref?: Ref<StatisticsScreenHandle>;
  onCapture?: CaptureCallback;
}

export function StatisticsScreen({ ref, onCapture }: StatisticsScreenProps) {
  const colors = UiKit.useThemeColors();
  const capturing = onCapture !== undefined;
  const desktop = UiKit.useDesktopStyle() && !capturing;
  const bottomInset = useBottomInset(UiKit.useDesktopStyle());
  const shot = useRef<ViewShotHandle>(null);
  useImperativeHandle(ref, () => ({ share: async () => shot.current?.capture() }), []);

  const padding = desktop
    ? styles.desktopContent
    : capturing
      ? styles.captureContent
      : { paddingHorizontal: 9, paddingBottom: bottomInset };
  return (
    <ScrollView testID="statistics-screen" showsVerticalScrollIndicator={false} contentContainerStyle={padding}>
      <UiKit.ShareViewShot
        ref={shot}
        onCapture={onCapture}
        name={AppConfig.APP_NAME}
        source={Assets.logoShadow}
        style={{ backgroundColor: colors.background.primary, paddingBottom: desktop ? 35 : 25 }}
      >
        {desktop ? (
          <View style={styles.row}>
            <View style={styles.charts}>
              <StatisticsCharts isDesktopStyle />
            </View>
            <HistoryPanel isDesktopStyle />
          </View>
        ) : (
          <>
            <TodayCard isDesktopStyle={false} />
            <UiKit.Divider verticalInset />
            <StatisticsCharts isDesktopStyle={false} />
            <HistoryPanel isDesktopStyle={false} />
            {capturing && (
              <UiKit.ShareViewFooter
                name={AppConfig.APP_NAME}
                slogan={AppConfig.APP_SLOGAN}
                source={Assets.logoShadow}
                containerStyle={styles.footerContainer}
                style={styles.footer}
              />
            )}
          </>
        )}
      </UiKit.ShareViewShot>
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  desktopContent: { paddingTop: 15, paddingBottom: 0, paddingHorizontal: 35 },
  captureContent: { paddingHorizontal: 0 },
  row: { flexDirection: 'row', alignItems: 'flex-start' },
  charts: { flex: 1, minWidth: 0 },
  footerContainer: { paddingRight: 0, marginTop: 20 },
  footer: { paddingHorizontal: 16 },
});
