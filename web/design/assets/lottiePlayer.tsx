// The Lottie player, loaded only when an animation is first shown. Its renderer is a WebAssembly
// module that the player would otherwise fetch from a public address; the page build bundles it
// and the host serves it from its asset table, so animations play offline.
import { setWasmUrl } from '@lottiefiles/dotlottie-react';
import rendererUrl from '@lottiefiles/dotlottie-web/dist/dotlottie-player.wasm?url';
import LottieView from 'lottie-react-native';

setWasmUrl(rendererUrl);

export default LottieView;
