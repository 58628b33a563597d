/*
 * Tests replace_executable, which puts new program bytes at a path. On success, the whole byte
 * span sits at the path with mode 0755 and no other entries are left in the folder. On failure it
 * throws UpdateError and leaves the folder as it was. Each test runs in its own fresh temporary
 * folder.
 */
#include "plugins/updater/install.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "plugins/updater/minisign.hpp"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so embedded zero bytes are kept.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Names are sorted so that they can be compared with an expected list whatever the directory
// order.
std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ReplaceExecutable : public ::testing::Test {
 protected:
  // mkdtemp fills in the XXXXXX in place, so the char array holds the created folder's name.
  void SetUp() override {
    char folder_template[] = "/tmp/updater-install-XXXXXX";
    ASSERT_NE(mkdtemp(folder_template), nullptr);
    dir = folder_template;
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
};

// The old file is not executable, and the update has a zero in it. So the result must have all 11
// bytes, the new 0755 mode, and no leftover temporary file.
TEST_F(ReplaceExecutable, PutsTheWholeNewProgramInPlaceAndLeavesNothingElse) {
  const fs::path program = dir / "yanzhou";
  std::ofstream(program) << "old program";
  fs::permissions(program, fs::perms::owner_read | fs::perms::owner_write);
  const std::string update("new\0program", 11);

  shell::updater::replace_executable(program.string(),
                                     std::span(reinterpret_cast<const std::uint8_t*>(update.data()), update.size()));

  EXPECT_EQ(read_file(program), update);
  struct stat info {};
  ASSERT_EQ(stat(program.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0755u);
  EXPECT_EQ(entries(dir), std::vector<std::string>{"yanzhou"});
}

TEST_F(ReplaceExecutable, FailsWithoutTouchingAnything) {
  // A folder where the program should be: the rename over it fails after the bytes are written.
  fs::create_directories(dir / "yanzhou" / "inside");
  // A program in a folder that does not exist: there is nowhere to write the new one.
  const fs::path cases[] = {dir / "yanzhou", dir / "missing" / "yanzhou"};
  const std::string update = "new program";
  // In both cases the call must throw, and the folder must still hold only the original "yanzhou"
  // directory with its "inside" entry.
  for (const auto& path : cases) {
    EXPECT_THROW(shell::updater::replace_executable(
                     path.string(), std::span(reinterpret_cast<const std::uint8_t*>(update.data()), update.size())),
                 shell::updater::UpdateError)
        << path;
    EXPECT_EQ(entries(dir), std::vector<std::string>{"yanzhou"}) << path;
    EXPECT_EQ(entries(dir / "yanzhou"), std::vector<std::string>{"inside"}) << path;
  }
}

}  // namespace
