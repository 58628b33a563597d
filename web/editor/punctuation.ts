// The symbols of the punctuation bar, in the order it shows them. A symbol of two characters is a
// pair: it goes in whole and the caret lands between its halves.
export const punctuationSymbols = [
  '，', '。', '“”', '：', '…', '！', '？', '；', '、', "''", '-', '（）', '<>', '[]', '【】', '{}', '『』', '「」', '《》',
] as const;

export const isPair = (symbol: string): boolean => symbol.length > 1;
