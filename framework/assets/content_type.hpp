#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace shell {

// The type the asset protocol sends for a path: known binary signatures first (except for SVG,
// which is text and must never be sniffed as something else), then the extension.
std::string_view content_type(std::string_view path, std::span<const std::uint8_t> data);

}  // namespace shell
