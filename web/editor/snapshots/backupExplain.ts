// The texts of the explanation sheet for either kind of earlier version.
export const BackupExplainType = { Local: 0, Service: 1 } as const;
export type BackupExplainType = (typeof BackupExplainType)[keyof typeof BackupExplainType];

const kinds: Record<BackupExplainType, { name: string; unit: string; about: string }> = {
  [BackupExplainType.Local]: {
    name: '本地快照',
    unit: '快照',
    about: '是章节内容的操作记录文件，仅保存在设备本地，不上传云端，删除不会影响章节存储。',
  },
  [BackupExplainType.Service]: {
    name: '云端备份',
    unit: '备份',
    about: '是服务端自动保存上传云端的章节记录，仅上传云端的内容会进行记录。',
  },
};

/** The two explained sections, title and text, of the sheet for `type`. */
export function explanationSections(type: BackupExplainType): { title: string; text: string }[] {
  const { name, unit, about } = kinds[type] ?? kinds[BackupExplainType.Local];
  return [
    { title: `关于${name}`, text: `${name}${about}点击左侧${unit}列表即可切换查看不同${unit}内容，新增或删除的内容将会进行标注。` },
    { title: `${name}对比规则`, text: `${name}的内容对比，仅针对上一版本，并非针对最新${unit}或现有章节内容，请注意查看页面上方表明的对比版本。` },
  ];
}
