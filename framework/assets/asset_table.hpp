#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// One embedded file: its request path ("/index.html") and its brotli-compressed bytes,
// which stay in the program's read-only data.
struct AssetEntry {
  std::string_view key;
  std::span<const std::uint8_t> compressed;
};

class AssetTable {
 public:
  explicit AssetTable(std::span<const AssetEntry> entries) : entries_(entries) {}

  // The decompressed bytes of an entry; nothing when the key is absent or its data is corrupt.
  std::optional<std::vector<std::uint8_t>> get(std::string_view key) const;

 private:
  std::span<const AssetEntry> entries_;
};

struct Asset {
  std::vector<std::uint8_t> bytes;
  std::string content_type;
};

// Answers a request path of the asset protocol. Any path the table lacks yields the page
// itself, so nothing is "not found" unless "/index.html" is missing or corrupt.
std::optional<Asset> serve_asset(const AssetTable& table, std::string_view request_path);

}  // namespace shell
