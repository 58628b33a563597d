/*
 * Tests asset lookup and decoding. A table of Brotli-compressed entries keyed by path is built,
 * and serve_asset is checked for which entry each request resolves to and which content type it
 * reports. A separate test checks that brotli_decompress round-trips a large entry and refuses
 * truncated, trailing and empty input.
 */
#include "assets/asset_table.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "assets/brotli.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes compress(const std::string& text) {
  Bytes out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
  std::size_t size = out.size();
  // Quality 5 with the default window. size enters as the buffer's capacity and leaves as the
  // compressed length, so the resize below trims the slack added above the encoder's worst case.
  BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                        reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data());
  out.resize(size);
  return out;
}

const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "rest";

// Keeps the compressed bytes alive for the table's spans.
struct Fixture {
  // A deque, because push_back never moves earlier elements, so each entry's span into storage
  // stays valid as more entries are added.
  std::deque<Bytes> storage;
  std::vector<shell::AssetEntry> entries;
  void add(std::string_view key, const std::string& content) { add_raw(key, compress(content)); }
  void add_raw(std::string_view key, Bytes bytes) {
    storage.push_back(std::move(bytes));
    entries.push_back({key, storage.back()});
  }
};

Fixture site() {
  Fixture f;
  f.add("/index.html", "<!doctype html>index");
  f.add("/x.html", "x page");
  f.add("/dir/index.html", "dir page");
  f.add("/assets/app.js", "console.log(1)");
  f.add("/style.css", "body{}");
  f.add("/favicon.ico", std::string("\0\0\1\0", 4));
  f.add("/logo.png", kPng);
  f.add("/icon.svg", kPng);  // an SVG is text: its bytes are never sniffed
  f.add("/a b.txt", "spaced");
  f.add("/module.wasm", "not really wasm");
  f.add("/blob.xyz", "?");
  f.add("/unknown.bin", kPng);
  // Half of a valid stream, so decoding must fail; the cases below expect a request for it to fall
  // back to the index page.
  Bytes corrupt = compress("never served");
  corrupt.resize(corrupt.size() / 2);
  f.add_raw("/corrupt.js", corrupt);
  return f;
}

struct Case {
  std::string request;
  std::string body;
  std::string type;
};

TEST(AssetTable, ServesEachRequestByTheLookupOrder) {
  Fixture f = site();
  shell::AssetTable table(f.entries);
  const std::string index = "<!doctype html>index";
  // Requests with no entry, and the undecodable one, fall back to /index.html. A bare path also
  // matches its .html file or its folder's index.html, and percent escapes are decoded first. The
  // type follows the extension, except where the extension gives none and the bytes decide, as
  // /unknown.bin shows.
  const Case cases[] = {
      {"", index, "text/html"},
      {"/", index, "text/html"},
      {"/not/in/table", index, "text/html"},
      {"/x", "x page", "text/html"},
      {"/x/", "x page", "text/html"},
      {"/dir", "dir page", "text/html"},
      {"/dir/", "dir page", "text/html"},
      {"/a%20b.txt", "spaced", "text/plain"},
      {"/%78.html", "x page", "text/html"},
      {"/corrupt.js", index, "text/html"},
      {"/assets/app.js", "console.log(1)", "text/javascript"},
      {"/style.css", "body{}", "text/css"},
      {"/favicon.ico", std::string("\0\0\1\0", 4), "image/vnd.microsoft.icon"},
      {"/logo.png", kPng, "image/png"},
      {"/icon.svg", kPng, "image/svg+xml"},
      {"/unknown.bin", kPng, "image/png"},
      {"/module.wasm", "not really wasm", "application/wasm"},
      {"/blob.xyz", "?", "application/octet-stream"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("request \"" + c.request + "\"");
    auto asset = shell::serve_asset(table, c.request);
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(std::string(asset->bytes.begin(), asset->bytes.end()), c.body);
    EXPECT_EQ(asset->content_type, c.type);
  }
}

TEST(AssetTable, NothingIsServedWithoutAnIndexPage) {
  Fixture f;
  f.add("/x.html", "x");
  shell::AssetTable table(f.entries);
  // With no /index.html there is nothing to fall back to, so an unmatched request yields no asset
  // while a matched one is still served.
  EXPECT_FALSE(shell::serve_asset(table, "/y").has_value());
  EXPECT_TRUE(shell::serve_asset(table, "/x").has_value());
}

TEST(Brotli, RejectsTruncatedAndTrailingDataAndRoundTripsLargeEntries) {
  std::string large;
  // Appends numbered lines of multi-byte UTF-8 text until it passes 300000 bytes, so the entry is
  // large.
  for (int i = 0; large.size() < 300000; ++i) large += "第" + std::to_string(i) + "章\n";
  Bytes good = compress(large);
  auto out = shell::brotli_decompress(good);
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(std::string(out->begin(), out->end()), large);

  Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  EXPECT_FALSE(shell::brotli_decompress(truncated).has_value());

  Bytes trailing = good;
  // One byte after a complete stream must be refused, not ignored.
  trailing.push_back(0x42);
  EXPECT_FALSE(shell::brotli_decompress(trailing).has_value());

  EXPECT_FALSE(shell::brotli_decompress({}).has_value());
}

}  // namespace
