/** An image as the kit's share pieces take it: a bundled asset's address, or {uri}. */
export type ImageSource = string | { uri: string };

export const uriOf = (source: ImageSource) => (typeof source === 'string' ? source : source.uri);
