#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "plugins/fs.hpp"

namespace {

namespace fs = std::filesystem;

TEST(FsWrite, AcceptsOnlyOneFileName) {
  const std::pair<std::string, bool> cases[] = {
      {"第一章.txt", true}, {"码字统计.png", true}, {"a b.zip", true}, {"..txt", true},
      {"", false},          {".", false},           {"..", false},     {"../x", false},
      {"a/b", false},       {"/etc/passwd", false}, {"a\\b", false},   {std::string("a\0b", 3), false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(shell::is_single_file_name(name), ok) << name;
}

TEST(FsWrite, ReplacesFilesButNeverFollowsALink) {
  fs::path dir = fs::temp_directory_path() / ("downloads-" + std::to_string(getpid()));
  fs::path outside = fs::temp_directory_path() / ("outside-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(outside) << "keep";

  EXPECT_EQ(shell::write_file_in(dir, "a.txt", {'o', 'l', 'd', '!'}), std::nullopt);
  EXPECT_EQ(shell::write_file_in(dir, "a.txt", {'n', 'e', 'w'}), std::nullopt);
  std::ifstream in(dir / "a.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");

  fs::create_symlink(outside, dir / "planted.txt");
  EXPECT_NE(shell::write_file_in(dir, "planted.txt", {'x'}), std::nullopt);
  std::ifstream kept(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");

  fs::remove_all(dir);
  fs::remove(outside);
}

}  // namespace
