// The full-page crop dialog of the image picker. Loaded only when a picker that crops opens.
import { useRef, useState, type CSSProperties } from 'react';
import { createRoot } from 'react-dom/client';
import Cropper, { type Area, type Point } from 'react-easy-crop';
import Modal from 'react-modal';

export interface CropDialogOptions {
  /** The address of the picture to show. */
  image: string;
  /** A round crop area of aspect 1 instead of a rectangle of `aspect`. */
  round: boolean;
  aspect?: number;
  /**
   * "确定": the last area the crop view reported, in percent of the picture's width and height (so
   * the same whatever size it was shown at), if any.
   */
  onConfirm(area: Area | undefined): void;
  /** The dialog has gone, whatever closed it. */
  onClosed?(): void;
}

const modalStyle: Modal.Styles = {
  overlay: { backgroundColor: 'rgba(0,0,0,0.6)' },
  content: { top: 0, left: 0, right: 0, bottom: 0, border: 'none', padding: 30, background: 'black', display: 'flex' },
};

const buttonRow: CSSProperties = {
  position: 'absolute',
  bottom: 20,
  left: 0,
  right: 0,
  display: 'flex',
  justifyContent: 'center',
  alignItems: 'center',
  gap: 20,
};

const button: CSSProperties = {
  padding: '8px 20px',
  margin: '0 20px',
  border: 'none',
  borderRadius: '4px',
  background: '#f0f0f0',
  color: '#333',
  cursor: 'pointer',
};

const confirmButton: CSSProperties = { ...button, background: '#1890ff', color: 'white' };

interface CropDialogProps extends Omit<CropDialogOptions, 'image'> {
  /** The picture to crop, already decoded. */
  picture: HTMLImageElement;
  close(): void;
}

function CropDialog({ picture, round, aspect, onConfirm, close }: CropDialogProps) {
  const [crop, setCrop] = useState<Point>({ x: 0, y: 0 });
  const [zoom, setZoom] = useState(1);
  const area = useRef<Area>(undefined);

  return (
    <Modal isOpen onRequestClose={close} style={modalStyle} contentLabel="裁剪图片">
      <Cropper
        image={picture.src}
        crop={crop}
        zoom={zoom}
        aspect={round ? 1 : aspect}
        cropShape={round ? 'round' : 'rect'}
        onCropChange={setCrop}
        onZoomChange={setZoom}
        onCropComplete={(percentages) => (area.current = percentages)}
      />
      {/* The row's click closes the dialog within the same press, after "确定" has acted: a second
          press or a held Enter finds no button left. */}
      <div style={buttonRow} onClick={close}>
        <button type="button" style={button}>
          取消
        </button>
        <button type="button" style={confirmButton} onClick={() => onConfirm(area.current)}>
          确定
        </button>
      </div>
    </Modal>
  );
}

/**
 * The picture at `address`, decoded. A picture first decoded while the page draws it holds back
 * the page's next frame, and every script waiting behind that frame, until the decode ends: for a
 * large picture on a busy machine, a good part of a second. Decoded beforehand, it is drawn at once
 * for as long as this image keeps the decoded copy. One that cannot be decoded is left to the crop
 * view to show as it can.
 */
async function decoded(address: string): Promise<HTMLImageElement> {
  const picture = new Image();
  picture.src = address;
  await picture.decode().catch(() => {});
  return picture;
}

/**
 * Shows the dialog over the whole page, once its picture is decoded, until a button, Escape or a
 * click on the overlay closes it.
 */
export async function showCropDialog({ image, ...options }: CropDialogOptions): Promise<void> {
  const picture = await decoded(image);
  // The page's content is hidden from assistive technology while the dialog is open.
  Modal.setAppElement('#root');
  const container = document.body.appendChild(document.createElement('div'));
  const root = createRoot(container);
  let open = true;
  const close = () => {
    if (!open) return;
    open = false;
    root.unmount();
    container.remove();
    options.onClosed?.();
  };
  // The dialog holds the decoded picture while it is open.
  root.render(<CropDialog {...options} picture={picture} close={close} />);
}
