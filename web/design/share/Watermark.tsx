// The tiled watermark over a share image: the image and the name, faint and slanted.
import Svg, { G, Image, Text } from 'react-native-svg';
import { useThemeColors } from '../theme/theme';
import { uriOf, type ImageSource } from './imageSource';
import { watermarkFrame, watermarkTiles } from './watermark';

export interface WatermarkProps {
  /** The share view's size. */
  width: number;
  height: number;
  name?: string;
  source?: ImageSource;
}

export function Watermark({ width, height, name, source }: WatermarkProps) {
  const colors = useThemeColors();
  const frame = watermarkFrame(width, height);
  return (
    <Svg
      width={frame.width}
      height={frame.height}
      pointerEvents="none"
      style={{ position: 'absolute', top: 0, left: frame.left }}
    >
      {watermarkTiles(frame.width, frame.height).map(({ x, y }) => (
        <G key={`${x},${y}`} opacity={0.2} transform={`translate(${x} ${y}) rotate(-30 75 40)`}>
          {source !== undefined && <Image href={uriOf(source)} width={25} height={25} />}
          <Text x={35} y={18} fontSize={15} fill={colors.text.disabled}>
            {name}
          </Text>
        </G>
      ))}
    </Svg>
  );
}
