/*
 * Decompresses one brotli stream with the streaming decoder, feeding input and draining output
 * through one 4 KiB buffer whose contents are appended to a growing vector.
 */
#include "assets/brotli.hpp"

#include <brotli/decode.h>

#include <array>
#include <memory>

namespace shell {

std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> compressed) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> state(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!state) return std::nullopt;

  std::vector<std::uint8_t> out;
  // The compressed size is only a first guess; the vector grows as output comes in.
  out.reserve(compressed.size());
  std::array<std::uint8_t, 4096> chunk{};

  const std::uint8_t* next_in = compressed.data();
  std::size_t avail_in = compressed.size();
  // Feed the input in 4 KiB slices too, so a huge entry never needs a second full-size buffer.
  for (;;) {
    std::size_t slice = std::min<std::size_t>(avail_in, chunk.size());
    std::size_t slice_left = slice;
    const std::uint8_t* slice_in = next_in;
    BrotliDecoderResult result;
    // Drains the decoder as long as it reports a full buffer, appending what each pass wrote.
    do {
      std::uint8_t* next_out = chunk.data();
      std::size_t avail_out = chunk.size();
      result = BrotliDecoderDecompressStream(state.get(), &slice_left, &slice_in, &avail_out, &next_out, nullptr);
      out.insert(out.end(), chunk.data(), next_out);
    } while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
    // Advances by what the decoder consumed of this slice, which may be less than the slice.
    next_in += slice - slice_left;
    avail_in -= slice - slice_left;

    // A complete stream followed by trailing bytes is refused as well.
    if (result == BROTLI_DECODER_RESULT_SUCCESS) return avail_in == 0 ? std::optional(std::move(out)) : std::nullopt;
    if (result == BROTLI_DECODER_RESULT_ERROR) return std::nullopt;
    // The decoder still wants input but none is left, so the stream is truncated; an empty span
    // ends here too.
    if (avail_in == 0) return std::nullopt;  // the stream ended early
  }
}

}  // namespace shell
