#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/plugin.hpp"

namespace shell {

// Writes files for the page into the user's Downloads folder. A name already taken gets a
// number, as a browser's downloads do; nothing there is ever replaced.
class FsPlugin : public Plugin {
 public:
  std::string_view name() const override { return "fs"; }
  bool handle_command(App& app, Window& window, std::string_view command, Invoke& invoke) override;
};

// The base folder number the page names for Downloads.
inline constexpr int kDownloadBaseDir = 7;

// The base folder that write_file's "options" header names: the header must be a JSON object
// whose "baseDir" is an integer an int holds exactly. Nothing for anything else.
std::optional<int> base_dir_option(std::string_view options_header);

// Whether `name` may be written into Downloads: one file name that stays inside the folder
// (not empty, no "/" or "\"), is not hidden (no leading ".": Downloads may be the home folder,
// where dot files hold settings), and shows as what it is: UTF-8 without control characters,
// line breaks or direction controls.
bool is_download_file_name(const std::string& name);

// `name` with " (n)" before its extension: "a.txt" → "a (1).txt", "a" → "a (1)".
std::string numbered_file_name(const std::string& name, unsigned n);

struct WrittenFile {
  std::string name;   // the name the file got; empty when nothing was written
  std::string error;  // why nothing was written
};

// Writes `bytes` to a new regular file directly inside `folder`, named `name` or, when that is
// taken, numbered_file_name(name, 1, 2, …). Never opens an existing file (nor follows a
// symbolic link), so nothing is replaced and a FIFO can never block the writer. A failed write
// leaves no file behind. Blocking: run it off the main thread.
WrittenFile write_new_file_in(const std::string& folder, const std::string& name,
                              const std::vector<std::uint8_t>& bytes);

}  // namespace shell
