// An image that starts loading only when it comes near the visible area and fades in once loaded
// (the page style sheet's "opacity" effect). The placeholder lies over it until then, and stands in
// for it when there is no address.
import { useState, type CSSProperties } from 'react';
import { LazyLoadImage } from 'react-lazy-load-image-component';

export interface LazyImageProps {
  uri?: string;
  placeholder?: string;
  /** The box the image fills. */
  style?: CSSProperties;
}

const fill: CSSProperties = { width: '100%', height: '100%', objectFit: 'cover', display: 'block' };

export function LazyImage({ uri, placeholder, style }: LazyImageProps) {
  const src = uri || placeholder;
  const [loadedSrc, setLoadedSrc] = useState<string>();
  return (
    <div style={{ position: 'relative', ...style }}>
      {src && (
        <LazyLoadImage
          key={src}
          src={src}
          effect="opacity"
          wrapperClassName="placeholder"
          width="100%"
          height="100%"
          draggable={false}
          style={fill}
          onLoad={() => setLoadedSrc(src)}
        />
      )}
      {placeholder && loadedSrc !== src && (
        <img src={placeholder} alt="" draggable={false} style={{ ...fill, position: 'absolute', left: 0, top: 0 }} />
      )}
    </div>
  );
}
