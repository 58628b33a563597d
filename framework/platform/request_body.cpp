#include "platform/request_body.hpp"

#include <charconv>

namespace shell {
namespace {

bool declared_over(std::string_view declared_length, std::size_t limit) {
  if (declared_length.empty()) return false;
  std::uint64_t length = 0;
  auto [end, error] = std::from_chars(declared_length.data(), declared_length.data() + declared_length.size(), length);
  // A length too long to hold is over any limit; one that is no number at all says nothing.
  if (error == std::errc::result_out_of_range) return true;
  return error == std::errc() && end == declared_length.data() + declared_length.size() && length > limit;
}

}  // namespace

RequestBody read_request_body(GInputStream* stream, std::string_view declared_length, std::size_t limit) {
  RequestBody body;
  if (declared_over(declared_length, limit)) {
    body.too_large = true;
    return body;
  }
  std::uint8_t chunk[16384];
  for (;;) {
    gssize n = g_input_stream_read(stream, chunk, sizeof chunk, nullptr, nullptr);
    if (n <= 0) break;
    if (body.bytes.size() + static_cast<std::size_t>(n) > limit) {
      body = RequestBody{{}, true};
      break;
    }
    body.bytes.insert(body.bytes.end(), chunk, chunk + n);
  }
  return body;
}

}  // namespace shell
