#include <gio/gio.h>
#include <gtest/gtest.h>

#include <memory>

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

TEST(RequestBody, KeepsABodyUpToTheLimitWhole) {
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, kLimit - 1, kLimit}) {
    Stream body(size);
    auto read = shell::read_request_body(body.stream, "", kLimit);
    EXPECT_FALSE(read.too_large) << size;
    EXPECT_EQ(read.bytes.size(), size);
    auto declared = std::to_string(size);
    Stream again(size);
    EXPECT_EQ(shell::read_request_body(again.stream, declared, kLimit).bytes.size(), size);
  }
}

// A page that sends a huge body must not make the host take it all in before refusing it.
TEST(RequestBody, StopsReadingOnceABodyPassesTheLimit) {
  const std::pair<std::size_t, const char*> cases[] = {
      {kLimit + 1, ""}, {50 * kLimit, ""}, {50 * kLimit, "12"}, {50 * kLimit, "not a number"},
  };
  for (const auto& [size, declared] : cases) {
    Stream body(size);
    auto read = shell::read_request_body(body.stream, declared, kLimit);
    EXPECT_TRUE(read.too_large) << size << " declared " << declared;
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_LE(body.read(), static_cast<goffset>(2 * kLimit)) << size;
  }
}

TEST(RequestBody, RefusesADeclaredLengthOverTheLimitWithoutReading) {
  for (const char* declared : {"100001", "99999999999999999999999"}) {
    Stream body(10);
    auto read = shell::read_request_body(body.stream, declared, kLimit);
    EXPECT_TRUE(read.too_large) << declared;
    EXPECT_EQ(body.read(), 0) << declared;
  }
}

}  // namespace
