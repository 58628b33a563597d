// Renderers for the left and right slots of navigation headers.
import { View } from 'react-native';
import { IconButton, type IconButtonProps } from './IconButton';

export interface HeaderSlotProps {
  canGoBack?: boolean;
}

export interface HeaderBackButtonOptions extends Partial<IconButtonProps> {
  /** The router's back operation; true closes the whole modal stack. */
  goBack?: (dismiss?: boolean) => void;
}

export function headerBackButton({ goBack, ...options }: HeaderBackButtonOptions = {}) {
  return function HeaderBackButton({ canGoBack }: HeaderSlotProps) {
    return (
      <IconButton
        hoverEnabled
        {...options}
        icon={options.icon ?? (canGoBack ? 'arrow-left' : 'x')}
        onPress={() => goBack?.(!canGoBack)}
      />
    );
  };
}

export function headerCloseButton(options: HeaderBackButtonOptions = {}) {
  const render = headerBackButton(options);
  return function HeaderCloseButton() {
    return render({ canGoBack: false });
  };
}

export function headerArrowDownButton(options: HeaderBackButtonOptions = {}) {
  return headerCloseButton({ icon: 'arrow_down', iconSize: 20, ...options });
}

export function headerMoreButton(options: Partial<IconButtonProps> = {}) {
  return function HeaderMoreButton() {
    return <IconButton hoverEnabled icon="dots" {...options} />;
  };
}

export function emptyHeaderButton() {
  return <View />;
}

export function placeholderHeaderButton() {
  return <View style={{ width: 16 }} />;
}
