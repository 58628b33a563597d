// The kit draws icons through the icon set's component.
export { Icon, type IconProps } from '../icons';
