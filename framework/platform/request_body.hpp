#pragma once
#include <gio/gio.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace shell {

// The most one request to the application's schemes may carry. The largest body a page sends is
// an exported book: a zip of at most 256 MiB of text, each chapter deflated (never larger than
// its text but for 5 bytes in each 64 KiB stored block) behind its two headers, under 1 KiB with
// its path, and a zip holds at most 65,535 chapters: under 330 MiB in all. 512 MiB admits it
// with room to spare.
inline constexpr std::size_t kMaxRequestBody = std::size_t{512} << 20;

struct RequestBody {
  std::vector<std::uint8_t> bytes;
  bool too_large = false;  // nothing kept: the body passed the limit
};

// Reads a request body to its end, unless it passes `limit`: when the declared length (the
// request's Content-Length, empty when it has none) says so, nothing is read; otherwise reading
// stops as soon as the bytes read pass the limit, so a huge body is never taken in whole.
// The body comes in a piece at a time from the main loop, which goes on answering the window
// meanwhile; `done` is called once, on the main loop, with what was read.
void read_request_body(GInputStream* stream, std::string_view declared_length, std::size_t limit,
                       std::function<void(RequestBody)> done);

}  // namespace shell
