// The 40 named text styles: "font" + size, then nothing, "-medium", "-semibold" or "-bold".
// Every style carries black, so a label puts its text style first and its palette colour after it.

type Weight = 'regular' | 'medium' | 'semibold' | 'bold';

export type FontStyle = {
  fontFamily: string;
  fontWeight: '400' | '500' | '600' | '700';
};

export type TextRoleStyle = FontStyle & {
  fontSize: number;
  lineHeight: number;
  color: string;
};

/** "System" stands for the system font stack on the page. */
const fontFamily = '-apple-system, BlinkMacSystemFont, "Segoe UI", Roboto, Helvetica, Arial, sans-serif';

export const SystemFontWeights: Record<Weight, FontStyle> = {
  regular: { fontFamily, fontWeight: '400' },
  medium: { fontFamily, fontWeight: '500' },
  semibold: { fontFamily, fontWeight: '600' },
  bold: { fontFamily, fontWeight: '700' },
};

export const BaseFontWeights = {
  regular: SystemFontWeights.regular,
  semibold: SystemFontWeights.semibold,
  bold: SystemFontWeights.bold,
};

const role = (fontSize: number, lineHeight: number, weight: FontStyle): TextRoleStyle => ({
  fontSize,
  lineHeight,
  ...weight,
  color: '#000000',
});

export const TextRoles = {
  largeTitle: role(34, 41, BaseFontWeights.regular),
  title1: role(28, 34, BaseFontWeights.regular),
  title2: role(22, 28, BaseFontWeights.regular),
  title3: role(20, 25, BaseFontWeights.regular),
  headline: role(17, 22, BaseFontWeights.semibold),
  body: role(17, 22, BaseFontWeights.regular),
  callout: role(16, 21, BaseFontWeights.regular),
  subhead: role(15, 20, BaseFontWeights.regular),
  footnote: role(13, 18, BaseFontWeights.regular),
  caption1: role(12, 16, BaseFontWeights.regular),
  caption2: role(11, 13, BaseFontWeights.regular),
};

/** The role each size in a style name stands for. */
const rolesBySize = {
  11: TextRoles.caption2,
  12: TextRoles.caption1,
  13: TextRoles.footnote,
  15: TextRoles.subhead,
  16: TextRoles.callout,
  17: TextRoles.body,
  20: TextRoles.title3,
  22: TextRoles.title2,
  28: TextRoles.title1,
  34: TextRoles.largeTitle,
} as const;

type Size = keyof typeof rolesBySize;
const suffixes = { regular: '', medium: '-medium', semibold: '-semibold', bold: '-bold' } as const;
export type TextStyleName = `font${Size}${(typeof suffixes)[Weight]}`;

function buildTextStyles(): Record<TextStyleName, TextRoleStyle> {
  const styles: Partial<Record<TextStyleName, TextRoleStyle>> = {};
  for (const [size, roleStyle] of Object.entries(rolesBySize)) {
    for (const weight of Object.keys(suffixes) as Weight[]) {
      styles[`font${size}${suffixes[weight]}` as TextStyleName] = { ...roleStyle, ...SystemFontWeights[weight] };
    }
  }
  return styles as Record<TextStyleName, TextRoleStyle>;
}

export const textStyles = buildTextStyles();

/** The navigation header title: the headline role at medium weight. */
export const headerTitleTextStyle: TextRoleStyle = { ...TextRoles.headline, ...SystemFontWeights.medium };
