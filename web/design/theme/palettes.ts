// The two colour palettes and the one style set of the program.

export interface ThemePalette {
  id: string;
  name: string;
  dark: boolean;
  background: { primary: string; secondary: string; disabled: string; inverse: string };
  text: {
    primary: string;
    secondary: string;
    gray: string;
    lightGray: string;
    disabled: string;
    light: string;
    inverse: string;
  };
  border: { primary: string; disabled: string; input: string };
  /** CSS box-shadow values. */
  shadow: { primary: string; secondary: string };
  overlay: { primary: string };
  semantic: {
    brand: string;
    brandSubtle: string;
    brandSecondary: string;
    brandGray: string;
    warning: string;
    warningSubtle: string;
    error: string;
    errorSubtle: string;
    success: string;
    successSubtle: string;
  };
}

export interface ThemeStyleSet {
  id: string;
  name: string;
}

export const normalPalette: ThemePalette = {
  id: 'normal',
  name: '默认',
  dark: false,
  background: { primary: '#FFFFFF', secondary: '#F5F6FA', disabled: '#F5F5F5', inverse: '#1A1A1A' },
  text: {
    primary: '#1A1A1A',
    secondary: '#8E8E93',
    gray: '#C7C7CC',
    lightGray: '#D1D1D6',
    disabled: '#BFBFBF',
    light: '#EFEFF4',
    inverse: '#FFFFFF',
  },
  border: { primary: '#F5F5F5', disabled: '#D9D9D9', input: '#E0E2E7' },
  shadow: { primary: '0px 0px 15px 0px rgba(0, 0, 0, 0.08)', secondary: '0px 0px 3px 0px rgba(0, 0, 0, 0.15)' },
  overlay: { primary: '#00000026' },
  semantic: {
    brand: '#2D68FE',
    brandSubtle: '#EFF6FF',
    brandSecondary: '#191C32',
    brandGray: '#5A8CFE',
    warning: '#F27F0D',
    warningSubtle: '#FCE1C7',
    error: '#E61A1A',
    errorSubtle: '#F9CACA',
    success: '#009933',
    successSubtle: '#C4E7D0',
  },
};

export const darkPalette: ThemePalette = {
  id: 'dark',
  name: '深色',
  dark: true,
  background: { primary: '#161622', secondary: '#1E1E2D', disabled: '#232533', inverse: '#FFFFFF' },
  text: {
    primary: '#FFFFFF',
    secondary: '#7E848D',
    gray: '#8B8B94',
    lightGray: '#BBBBC1',
    disabled: '#6A6A75',
    light: '#EFEFF4',
    inverse: '#1A1A1A',
  },
  border: { primary: '#232533', disabled: '#2D3438', input: '#35314A' },
  shadow: {
    primary: '0px 0px 15px 0px rgba(255, 255, 255, 0.08)',
    secondary: '0px 0px 3px 0px rgba(255, 255, 255, 0.15)',
  },
  overlay: { primary: '#00000066' },
  semantic: {
    brand: '#0066FF',
    brandSubtle: '#0066FF1A',
    brandSecondary: '#3D7DFF',
    brandGray: '#5A8CFE',
    warning: '#FDCD0F',
    warningSubtle: '#FDCD0F1A',
    error: '#F04349',
    errorSubtle: '#F043491A',
    success: '#01E17B',
    successSubtle: '#01E17B1A',
  },
};

/** Every palette a stored palette id is looked up in, light first. */
export const palettes: readonly ThemePalette[] = [normalPalette, darkPalette];

export const defaultStyleSet: ThemeStyleSet = { id: 'normal', name: '默认' };
export const styleSets: readonly ThemeStyleSet[] = [defaultStyleSet];
