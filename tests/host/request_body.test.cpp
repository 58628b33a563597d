#include <gio/gio.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/request_body.hpp"

namespace {

struct Stream {
  explicit Stream(std::size_t size) : bytes(size, 'x') {
    stream = g_memory_input_stream_new_from_data(bytes.data(), static_cast<gssize>(bytes.size()), nullptr);
  }
  ~Stream() { g_object_unref(stream); }
  // How far the reader went into the body.
  goffset read() const { return g_seekable_tell(G_SEEKABLE(stream)); }
  std::string bytes;
  GInputStream* stream;
};

constexpr std::size_t kLimit = 100'000;

// Reads the body as the host does, running the main loop until it has been read.
shell::RequestBody read_body(GInputStream* stream, std::string_view declared, std::size_t limit = kLimit) {
  std::optional<shell::RequestBody> body;
  shell::read_request_body(stream, declared, limit, [&](shell::RequestBody read) { body = std::move(read); });
  while (!body) g_main_context_iteration(nullptr, TRUE);
  return std::move(*body);
}

TEST(RequestBody, KeepsABodyUpToTheLimitWhole) {
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, kLimit - 1, kLimit}) {
    Stream body(size);
    auto read = read_body(body.stream, "");
    EXPECT_FALSE(read.too_large) << size;
    EXPECT_EQ(read.bytes.size(), size);
    auto declared = std::to_string(size);
    Stream again(size);
    EXPECT_EQ(read_body(again.stream, declared).bytes.size(), size);
  }
}

// A body of many pieces comes out as it went in.
TEST(RequestBody, JoinsTheBodysPiecesInOrder) {
  std::string sent(5 << 20, '\0');
  for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>(i * 131 % 251);
  for (const char* declared : {"", "5242880"}) {
    GInputStream* stream = g_memory_input_stream_new_from_data(sent.data(), static_cast<gssize>(sent.size()), nullptr);
    auto read = read_body(stream, declared, sent.size());
    g_object_unref(stream);
    EXPECT_FALSE(read.too_large);
    EXPECT_TRUE(std::string(read.bytes.begin(), read.bytes.end()) == sent) << "declared " << declared;
  }
}

// A page that sends a huge body must not make the host take it all in before refusing it.
TEST(RequestBody, StopsReadingOnceABodyPassesTheLimit) {
  const std::pair<std::size_t, const char*> cases[] = {
      {kLimit + 1, ""}, {50 * kLimit, ""}, {50 * kLimit, "12"}, {50 * kLimit, "not a number"},
  };
  for (const auto& [size, declared] : cases) {
    Stream body(size);
    auto read = read_body(body.stream, declared);
    EXPECT_TRUE(read.too_large) << size << " declared " << declared;
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_EQ(body.read(), static_cast<goffset>(kLimit + 1)) << size;
  }
}

TEST(RequestBody, RefusesADeclaredLengthOverTheLimitWithoutReading) {
  for (const char* declared : {"100001", "99999999999999999999999"}) {
    Stream body(10);
    auto read = read_body(body.stream, declared);
    EXPECT_TRUE(read.too_large) << declared;
    EXPECT_EQ(body.read(), 0) << declared;
  }
}

}  // namespace
