/*
 * Chooses the MIME type the asset protocol sends: a signature sniffed from the first bytes wins,
 * then a fixed extension table, then application/octet-stream. Extensions match case-sensitively,
 * so "/APP.JS" falls through to octet-stream.
 */
#include "assets/content_type.hpp"

#include <array>
#include <utility>

namespace shell {
namespace {

// Compares byte by byte; data shorter than the signature never matches.
bool starts_with(std::span<const std::uint8_t> data, std::string_view magic) {
  if (data.size() < magic.size()) return false;
  for (std::size_t i = 0; i < magic.size(); ++i)
    if (data[i] != static_cast<std::uint8_t>(magic[i])) return false;
  return true;
}

std::string_view sniff(std::span<const std::uint8_t> data) {
  if (starts_with(data, "\x89PNG\r\n\x1a\n")) return "image/png";
  if (starts_with(data, "\xff\xd8\xff")) return "image/jpeg";
  if (starts_with(data, "GIF87a") || starts_with(data, "GIF89a")) return "image/gif";
  // The size check keeps subspan(8) inside the data: a WebP file starts with "RIFF" and holds
  // "WEBP" at offset 8.
  if (data.size() >= 12 && starts_with(data, "RIFF") && starts_with(data.subspan(8), "WEBP")) return "image/webp";
  // The signature starts with a NUL byte, so its length is given explicitly; built from the
  // literal alone the view would be empty and would match any data.
  if (starts_with(data, std::string_view("\0asm", 4))) return "application/wasm";
  return {};
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kByExtension{{
    {"html", "text/html"},
    {"js", "text/javascript"},
    {"css", "text/css"},
    {"ico", "image/vnd.microsoft.icon"},
    {"csv", "text/csv"},
    {"json", "application/json"},
    {"mp4", "video/mp4"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
    {"wasm", "application/wasm"},
}};

// The text after the last dot, but only when that dot follows the last slash: "/app.js" gives
// "js", while "/a.b/c" and "/x." give an empty extension.
std::string_view extension(std::string_view path) {
  auto slash = path.rfind('/');
  auto dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return path.substr(dot + 1);
}

}  // namespace

std::string_view content_type(std::string_view path, std::span<const std::uint8_t> data) {
  std::string_view ext = extension(path);
  // Example: "/logo.svg" is typed by its extension whatever its bytes, while "/data.bin" beginning
  // with the PNG signature is sent as image/png.
  if (ext != "svg") {
    if (auto sniffed = sniff(data); !sniffed.empty()) return sniffed;
  }
  for (const auto& [known, type] : kByExtension)
    if (ext == known) return type;
  return "application/octet-stream";
}

}  // namespace shell
