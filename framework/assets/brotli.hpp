#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace shell {

// Decompresses one brotli stream; nothing when the data is not a complete, valid stream.
std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> compressed);

}  // namespace shell
