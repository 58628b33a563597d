#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/body_uploads.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint64_t kLimit = 1024;

TEST(BodyUploads, PiecesInOrderMakeTheWholeBodyOnce) {
  shell::BodyUploads uploads;
  EXPECT_FALSE(uploads.add("main", 1, 0, 5, {'a', 'b'}, kLimit));
  EXPECT_FALSE(uploads.add("main", 2, 0, 1, {'z'}, kLimit));  // another upload beside it
  EXPECT_FALSE(uploads.add("main", 1, 2, 5, {'c', 'd', 'e'}, kLimit));
  EXPECT_EQ(uploads.take("main", 1), (Bytes{'a', 'b', 'c', 'd', 'e'}));
  EXPECT_EQ(uploads.take("main", 1), std::nullopt);
  EXPECT_EQ(uploads.take("main", 2), Bytes{'z'});
}

// A piece that does not carry on where the body stands, or a body past the limit, is refused and
// the upload dropped: its command then finds no body and is refused too.
TEST(BodyUploads, RefusesPiecesThatDoNotMakeTheBody) {
  struct Case {
    const char* what;
    std::uint64_t offset, length;
    Bytes piece;
  };
  for (const Case& c : {Case{"a gap", 3, 6, {'d'}}, Case{"a repeat", 0, 6, {'a'}}, Case{"past the length", 2, 6, {'c', 'd', 'e', 'f', 'g'}},
                        Case{"another length", 2, 7, {'c'}}}) {
    shell::BodyUploads uploads;
    ASSERT_FALSE(uploads.add("main", 1, 0, 6, {'a', 'b'}, kLimit));
    EXPECT_TRUE(uploads.add("main", 1, c.offset, c.length, c.piece, kLimit)) << c.what;
    EXPECT_EQ(uploads.take("main", 1), std::nullopt) << c.what;
  }
  shell::BodyUploads uploads;
  EXPECT_TRUE(uploads.add("main", 1, 0, kLimit + 1, {'a'}, kLimit));
  EXPECT_EQ(uploads.take("main", 1), std::nullopt);
}

TEST(BodyUploads, ABodyNotWholeOrOfAnotherWindowIsNotTaken) {
  shell::BodyUploads uploads;
  ASSERT_FALSE(uploads.add("main", 1, 0, 4, {'a', 'b'}, kLimit));
  EXPECT_EQ(uploads.take("other", 1), std::nullopt);
  EXPECT_EQ(uploads.take("main", 1), std::nullopt);  // half a body: dropped
  EXPECT_TRUE(uploads.add("main", 1, 2, 4, {'c', 'd'}, kLimit));
}

TEST(BodyUploads, ANewPageDropsItsWindowsUploadsOnly) {
  shell::BodyUploads uploads;
  ASSERT_FALSE(uploads.add("main", 1, 0, 1, {'a'}, kLimit));
  ASSERT_FALSE(uploads.add("other", 1, 0, 1, {'b'}, kLimit));
  uploads.drop("main");
  EXPECT_EQ(uploads.take("main", 1), std::nullopt);
  EXPECT_EQ(uploads.take("other", 1), Bytes{'b'});
}

}  // namespace
