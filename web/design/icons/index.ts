export { Icon, type IconProps } from './Icon';
export { iconNames, iconSet, type IconName } from './iconSet.generated';
export type { IconPathAttrs, IconRecord, IconSet } from './types';
