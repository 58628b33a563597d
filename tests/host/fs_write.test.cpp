/*
 * Tests the download writer. It checks which file names are accepted, how baseDir is read from the
 * options header and how a name is numbered before its extension. It also checks that writing into
 * a folder never replaces a file, follows a link or opens a FIFO.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "plugins/fs.hpp"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FsWrite, AcceptsOnlyOneVisibleFileName) {
  // An accepted name is one path component that does not start with a dot. Empty names, . and ..,
  // slashes, backslashes and an embedded NUL are refused, while a dot later in the name, even a
  // doubled one, is fine.
  const std::pair<std::string, bool> cases[] = {
      {"第一章.txt", true}, {"码字统计.png", true}, {"a b.zip", true},  {"a..txt", true},
      {"", false},          {".", false},           {"..", false},      {"..txt", false},
      {".bashrc", false},   {".profile.txt", false}, {"../x", false},   {"a/b", false},
      {"/etc/passwd", false}, {"a\\b", false},      {std::string("a\0b", 3), false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(shell::is_download_file_name(name), ok) << name;
}

// A line break or a bidirectional control in a file name makes a listing show another name than
// the file has ("\u202Etxt.exe" reads as "exe.txt").
TEST(FsWrite, RefusesNamesWithLineBreaksOrDirectionControls) {
  const std::pair<std::string, bool> cases[] = {
      {"第一章.txt", true},           {"a\xc2\xa0" "b.txt", true},      // no-break space is a plain character
      {"a\nb.txt", false},           {"a\rb.txt", false},            {"a\tb.txt", false},
      {"a\x7f.txt", false},          {"a\xc2\x85.txt", false},       // U+0085 next line
      {"a\xe2\x80\xa8.txt", false}, {"a\xe2\x80\xa9.txt", false}, // line and paragraph separators
      {"\xe2\x80\xaetxt.exe", false}, {"a\xe2\x80\xaa.txt", false}, {"a\xe2\x80\x8f.txt", false},
      {"a\xe2\x81\xa6.txt", false}, {"a\xe2\x81\xa9.txt", false}, {"a\xd8\x9c.txt", false},
      {"a\xff.txt", false},          {"a\xc0\xaf.txt", false},       // not UTF-8
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(shell::is_download_file_name(name), ok) << name;
}

TEST(FsWrite, ReadsTheBaseFolderFromTheOptionsHeader) {
  // Only an object whose baseDir is an integer that fits in an int is accepted, negative ones
  // included, and other members are ignored. Strings, fractions, null, other JSON values, text
  // that is not JSON and an empty header all give nothing.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {R"({"baseDir":7})", 7},  {R"({"baseDir":3,"x":1})", 3}, {R"({"baseDir":"7"})", std::nullopt},
      {R"({"baseDir":7.5})", std::nullopt}, {R"({"baseDir":null})", std::nullopt}, {"{}", std::nullopt},
      {"null", std::nullopt},   {"7", std::nullopt},           {"[7]", std::nullopt},
      {"not JSON", std::nullopt}, {"", std::nullopt},
      // Numbers that only a truncation to 32 bits would make 7.
      {R"({"baseDir":4294967303})", std::nullopt}, {R"({"baseDir":-4294967289})", std::nullopt},
      {R"({"baseDir":18446744073709551615})", std::nullopt}, {R"({"baseDir":-1})", -1},
  };
  for (const auto& [header, base] : cases) EXPECT_EQ(shell::base_dir_option(header), base) << header;
}

TEST(FsWrite, NumbersANameBeforeItsExtension) {
  // The number goes before the last extension only, so a.tar.gz with 2 becomes a.tar (2).gz. A
  // name without a dot just gets the suffix.
  const std::tuple<const char*, unsigned, const char*> cases[] = {
      {"书.zip", 1, "书 (1).zip"}, {"a.tar.gz", 2, "a.tar (2).gz"}, {"README", 3, "README (3)"},
      {"a b.txt", 10, "a b (10).txt"},
  };
  for (const auto& [name, n, numbered] : cases) EXPECT_EQ(shell::numbered_file_name(name, n), numbered) << name;
}

class FsWriteFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so the array must be writable. Each test gets its own
    // folder, which TearDown removes.
    char folder[] = "/tmp/downloads-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    dir = folder;
  }
  void TearDown() override { fs::remove_all(dir); }
  shell::WrittenFile write(const std::string& name, const std::string& text) {
    return shell::write_new_file_in(dir, name, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  fs::path dir;
};

TEST_F(FsWriteFolder, NeverReplacesAFileButNumbersTheNewOne) {
  // Each write takes the first free name, counting from 1, and earlier files keep their contents.
  EXPECT_EQ(write("a.txt", "first").name, "a.txt");
  EXPECT_EQ(write("a.txt", "second").name, "a (1).txt");
  EXPECT_EQ(write("a.txt", "third").name, "a (2).txt");
  EXPECT_EQ(read_file(dir / "a.txt"), "first");
  EXPECT_EQ(read_file(dir / "a (1).txt"), "second");
  EXPECT_EQ(read_file(dir / "a (2).txt"), "third");
}

TEST_F(FsWriteFolder, NeverWritesThroughALinkOrIntoAFifo) {
  fs::path outside = dir / "outside";
  fs::create_directory(outside);
  std::ofstream(outside / "target.txt") << "keep";
  // The link points outside the folder at a file that must keep its text; writing under the link's
  // name has to pick a numbered name instead.
  fs::create_symlink(outside / "target.txt", dir / "planted.txt");
  ASSERT_EQ(mkfifo((dir / "pipe.txt").c_str(), 0644), 0);

  EXPECT_EQ(write("planted.txt", "x").name, "planted (1).txt");
  EXPECT_EQ(read_file(outside / "target.txt"), "keep");
  // Opening a FIFO for writing would wait for a reader; it is passed over like any taken name.
  EXPECT_EQ(write("pipe.txt", "y").name, "pipe (1).txt");
  EXPECT_EQ(read_file(dir / "pipe (1).txt"), "y");
}

TEST_F(FsWriteFolder, ReportsAFolderItCannotWriteInto) {
  // A folder that does not exist gives an empty name and an error that names the file.
  auto written = shell::write_new_file_in((dir / "missing").string(), "a.txt", {'x'});
  EXPECT_EQ(written.name, "");
  EXPECT_NE(written.error.find("failed to write a.txt"), std::string::npos) << written.error;
}

}  // namespace
