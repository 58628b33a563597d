// One cover of the grid: the cover image centred in its cell with the name on a frosted label
// across the cover's bottom edge. The tile is a sortable element; its copy follows the pointer while
// it is dragged.
import { useSortable } from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import type { CSSProperties, MouseEvent } from 'react';
import { Text } from 'react-native';
import { textStyles } from '../textStyles';
import { LazyImage } from '../image/LazyImage';
import { contextMenuHandler } from '../lists/ContextMenuPressable';
import { coverImageWidth, nameLabelMetrics, type Size } from './coverGeometry';
import type { CoverGridColors, CoverItem } from './coverTypes';

export interface CoverFaceProps {
  item: CoverItem;
  itemSize: Size;
  colors: CoverGridColors;
  placeholder?: string;
}

/** The cover image in a cover's look: rounded, filled and shadowed, the placeholder over it until it loads. */
export function CoverImage({ url, placeholder, colors, style }: { url?: string; placeholder?: string; colors: CoverGridColors; style: CSSProperties }) {
  return (
    <LazyImage
      uri={url}
      placeholder={placeholder}
      style={{ borderRadius: 5, overflow: 'hidden', backgroundColor: colors.background, boxShadow: colors.shadow2, ...style }}
    />
  );
}

function CoverFace({ item, itemSize, colors, placeholder }: CoverFaceProps) {
  const imageWidth = coverImageWidth(itemSize.height);
  const imageLeft = (itemSize.width - imageWidth) / 2;
  const label = nameLabelMetrics(itemSize);
  return (
    <>
      <CoverImage
        url={item.url}
        placeholder={placeholder}
        colors={colors}
        style={{ width: imageWidth, height: itemSize.height, marginLeft: imageLeft }}
      />
      {/* Only as wide as the cover: beside it, the light tint shows on a dark page. */}
      <div
        style={{
          position: 'absolute',
          left: imageLeft,
          width: imageWidth,
          bottom: 0,
          height: label.height,
          borderRadius: 4,
          backdropFilter: 'blur(15px)',
          WebkitBackdropFilter: 'blur(15px)',
          backgroundColor: 'rgba(255, 255, 255, 0.31)',
          display: 'flex',
          alignItems: 'center',
          justifyContent: 'center',
        }}
      >
        <Text numberOfLines={1} style={[textStyles.font12, { margin: 3, fontSize: label.fontSize, textAlign: 'center', color: colors.textDark }]}>
          {item.name}
        </Text>
      </div>
    </>
  );
}

const cell = (itemSize: Size): CSSProperties => ({ position: 'relative', width: itemSize.width, height: itemSize.height });

export interface CoverTileProps extends CoverFaceProps {
  index: number;
  dragEnabled: boolean;
  onPress?: (index: number) => void;
  onContextMenu?: (index: number, x: number, y: number) => void;
}

export function CoverTile({ index, dragEnabled, onPress, onContextMenu, ...face }: CoverTileProps) {
  const { setNodeRef, attributes, listeners, transform, transition, isDragging } = useSortable({ id: face.item.uuid, disabled: !dragEnabled });
  const reportMenu = contextMenuHandler((x, y) => onContextMenu?.(index, x, y));
  // The grid's own menu is for its empty space.
  const openMenu = (event: MouseEvent) => {
    event.stopPropagation();
    reportMenu(event);
  };
  return (
    <div
      ref={setNodeRef}
      {...attributes}
      {...listeners}
      style={{
        ...cell(face.itemSize),
        cursor: dragEnabled ? 'grab' : 'pointer',
        opacity: isDragging ? 0.3 : 1,
        transform: CSS.Translate.toString(transform),
        transition,
      }}
      onClick={() => onPress?.(index)}
      onContextMenu={openMenu}
    >
      <CoverFace {...face} />
    </div>
  );
}

/** The copy that follows the pointer during a drag. */
export function DraggedCover(face: CoverFaceProps) {
  return (
    <div style={{ ...cell(face.itemSize), cursor: 'grabbing' }}>
      <CoverFace {...face} />
    </div>
  );
}
