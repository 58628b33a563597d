#include "platform/request_body.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace shell {
namespace {

// A piece large enough that a body of hundreds of megabytes takes few turns of the main loop,
// small enough that copying it in is no noticeable pause.
constexpr std::size_t kPiece = std::size_t{1} << 20;

// The declared length, when it is a number; nullopt when it says nothing. A length too long to
// hold is over any limit.
std::optional<std::uint64_t> declared(std::string_view declared_length) {
  std::uint64_t length = 0;
  auto [end, error] = std::from_chars(declared_length.data(), declared_length.data() + declared_length.size(), length);
  if (error == std::errc::result_out_of_range) return UINT64_MAX;
  if (declared_length.empty() || error != std::errc() || end != declared_length.data() + declared_length.size())
    return std::nullopt;
  return length;
}

struct Reading {
  GInputStream* stream;
  std::size_t limit;
  std::function<void(RequestBody)> done;
  RequestBody body;
};

void finish(Reading* reading) {
  auto done = std::move(reading->done);
  auto body = std::move(reading->body);
  g_object_unref(reading->stream);
  delete reading;
  done(std::move(body));
}

void read_next(Reading* reading);

void on_piece(GObject* stream, GAsyncResult* result, gpointer data) {
  auto* reading = static_cast<Reading*>(data);
  // A failed read ends the body where it failed, as the end of the stream does.
  GBytes* piece = g_input_stream_read_bytes_finish(G_INPUT_STREAM(stream), result, nullptr);
  gsize size = 0;
  const auto* bytes = piece ? static_cast<const std::uint8_t*>(g_bytes_get_data(piece, &size)) : nullptr;
  auto& body = reading->body;
  if (size > 0 && body.bytes.size() + size > reading->limit) body = RequestBody{{}, true};
  else if (size > 0) {
    // Room for the whole limit once a body is past its first piece: growing by copying hundreds of
    // megabytes would stall the main loop. Only the pages written to are ever taken from memory.
    if (body.bytes.capacity() < body.bytes.size() + size) body.bytes.reserve(body.bytes.empty() ? size : reading->limit);
    body.bytes.insert(body.bytes.end(), bytes, bytes + size);
  }
  if (piece) g_bytes_unref(piece);
  if (size == 0 || body.too_large) finish(reading);
  else read_next(reading);
}

void read_next(Reading* reading) {
  // Never more than one byte past the limit: that byte is enough to know the body is too large.
  const std::size_t count = std::min(kPiece, reading->limit - reading->body.bytes.size() + 1);
  // WebKit's stream is always ready, so the next piece is at hand at once: read at idle priority, it
  // waits for the window's drawing, input and WebKit's own messages instead of starving them.
  g_input_stream_read_bytes_async(reading->stream, count, G_PRIORITY_DEFAULT_IDLE, nullptr, on_piece, reading);
}

}  // namespace

void read_request_body(GInputStream* stream, std::string_view declared_length, std::size_t limit,
                       std::function<void(RequestBody)> done) {
  const auto length = declared(declared_length);
  if (length && *length > limit) {
    done(RequestBody{{}, true});
    return;
  }
  auto* reading = new Reading{G_INPUT_STREAM(g_object_ref(stream)), limit, std::move(done), {}};
  if (length) reading->body.bytes.reserve(*length);
  read_next(reading);
}

}  // namespace shell
