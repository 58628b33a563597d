import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { render } from '../../foundation/testing/render';
import { Icon } from './Icon';
import { iconNames, iconSet } from './iconSet.generated';
import type { IconSet } from './types';

const recordOf = (name: string) => iconSet.icons.find((icon) => icon.properties.name === name)!;

/** The <svg> the icon drew, or null. */
function draw(node: ReactNode) {
  const { container } = render(node);
  return { container, svg: container.querySelector('svg') };
}

/** The colours an icon's paths paint with, apart from the current colour. */
function fixedColours(svg: SVGSVGElement) {
  const paints = Array.from(svg.querySelectorAll('path')).flatMap((path) => [
    path.getAttribute('fill'),
    path.getAttribute('stroke'),
  ]);
  return {
    fixed: [...new Set(paints.filter((paint) => paint && paint !== 'none' && paint !== 'currentColor'))].sort(),
    followsColour: paints.includes('currentColor'),
  };
}

describe('Icon', () => {
  it('draws the named record in a 1024 box at the asked size and colour', () => {
    const { svg } = draw(<Icon icon="toast-error" size={20} color="#FDCD0F" />);
    expect(svg).not.toBeNull();
    expect(svg!.getAttribute('viewBox')).toBe('0 0 1024 1024');
    expect(svg!.getAttribute('color')).toBe('#FDCD0F');
    expect(svg!.style.width).toBe('20px');
    expect(svg!.style.height).toBe('20px');
    expect(svg!.style.display).toBe('flex');
    expect(svg!.style.flexWrap).toBe('wrap');
    const paths = Array.from(svg!.querySelectorAll('path'));
    expect(paths.map((path) => path.getAttribute('d'))).toEqual(recordOf('toast-error').icon.paths);
    expect(paths[0].getAttribute('fill')).toBe('currentColor');
  });

  it('applies the style after the size, and takes the size from the style when none is given', () => {
    const sized = draw(<Icon icon="x" size={24} style={[{ width: 40 }, { marginTop: 2 }]} />).svg!;
    expect([sized.style.width, sized.style.height, sized.style.marginTop]).toEqual(['40px', '24px', '2px']);
    const unsized = draw(<Icon icon="x" style={{ width: 18, height: 18 }} />).svg!;
    expect([unsized.style.width, unsized.style.height]).toEqual(['18px', '18px']);
  });

  it.each([
    ['a name the set does not hold', { icon: 'no-such-icon' }],
    ['an empty name', { icon: '' }],
    ['a set without the name', { icon: 'x', iconSet: { ...iconSet, icons: [] } }],
  ])('draws nothing, taking no space, for %s', (_, props) => {
    const { container } = draw(<Icon {...props} size={24} />);
    expect(container.childNodes).toHaveLength(0);
  });

  it('draws from a given set and passes other props to the view', () => {
    const custom: IconSet = {
      generatorSource: 'test',
      IcoMoonType: 'selection',
      icons: [{ icon: { paths: ['M0 0H512V1024Z'], width: 512 }, properties: { name: 'half' } }],
    };
    const { svg } = draw(<Icon icon="half" iconSet={custom} testID="half-icon" />);
    expect(svg!.getAttribute('viewBox')).toBe('0 0 512 1024');
    expect(svg!.getAttribute('data-testid')).toBe('half-icon');
    const path = svg!.querySelector('path')!;
    expect(path.getAttribute('d')).toBe('M0 0H512V1024Z');
    // No attribute record: the path takes the view's current-colour fill and stroke.
    expect(path.getAttribute('fill')).toBeNull();
  });
});

describe('colours', () => {
  const loginApple = { fixed: ['#000000', '#FFFFFF'], followsColour: false };
  const whiteDetails = { fixed: ['#FFFFFF'], followsColour: true };
  const fixedColourIcons: Record<string, ReturnType<typeof fixedColours>> = {
    apple_black: { fixed: ['#000000'], followsColour: false },
    apple_white: { fixed: ['#FFFFFF'], followsColour: false },
    login_apple_black: loginApple,
    login_apple_white: loginApple,
    'login-apple-black': loginApple,
    'login-apple-white': loginApple,
    qq: { fixed: ['#000000', '#EB1923', '#FAAB07'], followsColour: false },
    wechat: { fixed: ['#45B035'], followsColour: false },
    photo: whiteDetails,
    focus_mode_fill: whiteDetails,
    unfocus_mode_fill: whiteDetails,
    no_data: { fixed: ['#C7C7C7', '#EEEEEE', '#F5F5F5'], followsColour: false },
  };

  it.each(Object.entries(fixedColourIcons))('"%s" keeps its fixed colours whatever colour is asked', (name, expected) => {
    for (const color of ['#FF0000', '#999999']) {
      const { svg } = draw(<Icon icon={name} color={color} />);
      expect(fixedColours(svg!)).toEqual(expected);
    }
  });

  it('every other icon paints only in the current colour', () => {
    for (const name of iconNames.filter((name) => !(name in fixedColourIcons))) {
      const { svg } = draw(<Icon icon={name} color="#999999" />);
      expect(fixedColours(svg!), name).toEqual({ fixed: [], followsColour: true });
    }
  });
});
