// The kit's images and animations. Each file is emitted by the page build under /assets/ with a
// content hash in its name and served from the host's asset table under exactly that path; the
// list glyphs are small enough to travel inside the script as data URLs.
import bookCover from './files/book_cover.jpeg?no-inline';
import line0 from './files/line_0.png?no-inline';
import line1 from './files/line_1.png?no-inline';
import line2 from './files/line_2.png?no-inline';
import listDown from './files/list_down.png?inline';
import listMenu from './files/list_menu.png?inline';
import listMore from './files/list_more.png?inline';
import listRight from './files/list_right.png?inline';
import logo from './files/logo.png?no-inline';
import logoShadow from './files/logo_shadow.png?no-inline';
// The animations are fetched by the player when one is shown, not carried in the start-up script.
import empty from './files/empty.json?url&no-inline';
import waterRipples0 from './files/water_ripples_0.json?url&no-inline';
import waterRipples1 from './files/water_ripples_1.json?url&no-inline';

/** An animation file the Lottie player loads by address. */
export interface AnimationSource {
  uri: string;
}

export const Assets = {
  /** The application logo; placeholder of user avatars. */
  logo,
  /** The logo with a drop shadow: share-image watermarks and footers, the about page. */
  logoShadow,
  /** Placeholder of every cover image. */
  bookCover,
  /** The list rows' glyphs (200 by 200, one colour on transparent ground), drawn tinted. */
  listIcons: { down: listDown, right: listRight, more: listMore, menu: listMenu },
  /** Trend pictures beside the record values of the statistics page. */
  lineCharts: [line0, line1, line2] as const,
  /** 1080 by 1080, 30 frames per second, frames 0 to 120, looped. */
  lottieWaterRipples0: { uri: waterRipples0 } as AnimationSource,
  /** 1080 by 1080, 29.97 frames per second, frames 0 to 121, looped. */
  lottieWaterRipples1: { uri: waterRipples1 } as AnimationSource,
};

/** The empty state's animation: 120 by 120, 25 frames per second, frames 0 to 50, looped. */
export const EmptyAnimation: AnimationSource = { uri: empty };
