// Editing one setup: its name, its description and the description of each of its attributes, all
// saved together by the header's "保存". Edits live only while the screen is open. A failed save
// says so and keeps the screen and every edit, so nothing typed is lost.
import { useEffect, useMemo, useRef, useState } from 'react';
import { ScrollView, StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { ActionSheets } from '../../books/actions/actionSheets';
import { InputDialogs } from '../../books/actions/inputDialogs';
import { SetupRepository, type RecordCopy, type SetupModel } from '../../data';
import { Toast, UiKit } from '../../design';
import { FailureTexts } from '../../shell/dialogs/reported';
import { Hooks } from '../../shell/hooks';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { briefsToWrite, isUnchanged, mergeAttributeEdits, type AttributeEdits, type SetupFields } from './setupEdits';

const emptySetup: SetupFields = { name: '' };

/** The edited name and description, reset to the stored ones whenever those change. */
function useSetupEdits(setup: RecordCopy<SetupModel> | undefined) {
  const [edited, setEdited] = useState<SetupFields | undefined>(undefined);
  useEffect(() => {
    if (setup) setEdited({ name: setup.name, brief: setup.brief });
  }, [setup?.name, setup?.brief]);
  const change = (fields: Partial<SetupFields>) => setEdited((current) => ({ ...(current ?? emptySetup), ...fields }));
  return [edited ?? emptySetup, change] as const;
}

/** The attributes' edited descriptions, following the attribute list as it changes. */
function useAttributeEdits(attributes: readonly RecordCopy<SetupModel>[] | undefined) {
  const [edits, setEdits] = useState<AttributeEdits>({});
  useEffect(() => {
    if (attributes) setEdits((current) => mergeAttributeEdits(current, attributes));
  }, [attributes]);
  const change = (id: string, text: string) => setEdits((current) => ({ ...current, [id]: text }));
  return [edits, change] as const;
}

/** The save button's disabled state: the unchanged flag, settled for 50 ms. */
function useSaveDisabled(unchanged: boolean): boolean {
  const [disabled, setDisabled] = useState(unchanged);
  Hooks.useDebounceEffect(() => setDisabled(unchanged), [unchanged], { wait: 50 });
  return disabled;
}

export function SetupDetailScreen() {
  const { id } = Navigation.useRoute().params as { id: string };
  const navigation = Navigation.useNavigation();
  const colors = UiKit.useThemeColors();
  const { bottom } = useSafeAreaInsets();
  const setup = SetupRepository.useSetupById(id);
  const attributes = SetupRepository.useSetupsByParentIds(useMemo(() => [id], [id]));
  const [edited, changeSetup] = useSetupEdits(setup);
  const [edits, changeAttribute] = useAttributeEdits(attributes);
  const [saving, setSaving] = useState(false);

  const stored = setup ? { name: setup.name, brief: setup.brief } : emptySetup;
  const unchanged = isUnchanged(stored, edited, attributes ?? [], edits);
  const saveDisabled = useSaveDisabled(unchanged) || saving;

  const save = async () => {
    setSaving(true);
    try {
      await SetupRepository.updateSetup({ id, name: edited.name, brief: edited.brief ?? '' });
      await SetupRepository.updateSetupBriefs(briefsToWrite(edits));
    } catch {
      Toast.error(FailureTexts.save);
      return;
    } finally {
      setSaving(false);
    }
    Toast.success('保存成功！');
    Router.goBack();
  };

  // The header button calls the latest save, so the header is set again only when it turns on or off.
  const latestSave = useRef(save);
  latestSave.current = save;
  useEffect(() => {
    navigation.setOptions({
      headerRightContainerStyle: { paddingRight: 0 },
      headerRight: () => <UiKit.HeaderTextButton text="保存" disabled={saveDisabled} onPress={() => void latestSave.current()} />,
    });
  }, [navigation, saveDisabled]);

  const hasAttributes = !!attributes && attributes.length > 0;
  return (
    <ScrollView testID="screen-SetupDetail" style={{ backgroundColor: colors.background.primary }} contentContainerStyle={[styles.list, { paddingBottom: 20 + bottom }]}>
      <UiKit.InfoTitle title="设定名称" style={styles.firstTitle} />
      <UiKit.TextInput testID="setup-name" placeholder="请输入设定名称" value={edited.name} onChangeText={(name) => changeSetup({ name })} />
      <UiKit.InfoTitle title="设定描述" />
      <UiKit.TempContentInput
        placeholder="请输入设定描述~"
        value={edited.brief ?? ''}
        style={styles.description}
        onChangeText={(brief) => changeSetup({ brief })}
      />
      {hasAttributes && <UiKit.DashedLine style={styles.rule} />}
      {attributes?.map((attribute) => (
        <View key={attribute.id} testID={`attribute-${attribute.id}`}>
          <View style={styles.attributeTitle}>
            <UiKit.InfoTitle title={attribute.name} style={[styles.attributeName, { color: colors.text.primary }]} />
            <UiKit.IconButton
              icon="more_line"
              size={30}
              iconSize={16}
              containerColor="transparent"
              hoverEnabled
              onPress={() => ActionSheets.openSetupAttributeMoreAction(attribute.id)}
            />
          </View>
          <UiKit.TempContentInput
            placeholder="请输入设定属性描述~"
            value={edits[attribute.id] ?? ''}
            style={styles.attribute}
            onChangeText={(text) => changeAttribute(attribute.id, text)}
          />
        </View>
      ))}
      <View style={styles.footer}>
        <UiKit.Button text="添加设定属性" onPress={() => InputDialogs.showCreateSetupAttribute({ setupId: id })} />
      </View>
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  list: { padding: 20 },
  firstTitle: { marginTop: 0 },
  description: { minHeight: 200 },
  rule: { marginTop: 56, marginBottom: 16 },
  attributeTitle: { flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between', paddingVertical: 3 },
  attributeName: { flex: 1, marginTop: 0, marginBottom: 0 },
  attribute: { minHeight: 120 },
  footer: { marginTop: 30 },
});
