/*
 * Looks up embedded files by request path and maps the paths of the asset protocol onto table
 * keys, with fallbacks that end at the page itself.
 */
#include "assets/asset_table.hpp"

#include "assets/brotli.hpp"
#include "assets/content_type.hpp"
#include "core/percent_decode.hpp"

#include <algorithm>

namespace shell {

std::optional<std::vector<std::uint8_t>> AssetTable::get(std::string_view key) const {
  // A linear search, and the entry is decompressed anew on every call; nothing is cached.
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const AssetEntry& e) { return e.key == key; });
  if (it == entries_.end()) return std::nullopt;
  return brotli_decompress(it->compressed);
}

std::optional<Asset> serve_asset(const AssetTable& table, std::string_view request_path) {
  if (!request_path.empty() && request_path.back() == '/') request_path.remove_suffix(1);
  std::string path = percent_decode(request_path);
  if (path.empty()) {
    path = "index.html";
  } else if (path.front() == '/') {
    path.erase(0, 1);
  }

  // Example: "/docs/" loses its slash, becomes "docs" and is tried as "/docs", "/docs.html",
  // "/docs/index.html" and lastly "/index.html". The content type comes from the key that was
  // found, not from the request.
  const std::string candidates[] = {"/" + path, "/" + path + ".html", "/" + path + "/index.html", "/index.html"};
  for (const auto& key : candidates) {
    if (auto bytes = table.get(key)) {
      std::string type(content_type(key, *bytes));
      return Asset{std::move(*bytes), std::move(type)};
    }
  }
  return std::nullopt;
}

}  // namespace shell
