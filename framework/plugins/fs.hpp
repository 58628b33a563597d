#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/plugin.hpp"

namespace shell {

// Writes files for the page into the user's Downloads folder.
class FsPlugin : public Plugin {
 public:
  std::string_view name() const override { return "fs"; }
  bool handle_command(App& app, Window& window, std::string_view command, Invoke& invoke) override;
};

// The base folder number the page names for Downloads.
inline constexpr int kDownloadBaseDir = 7;

// Whether `name` is one file name that stays inside its folder: not empty, no "/", "\" or
// NUL, not "." or "..".
bool is_single_file_name(const std::string& name);

// Writes `bytes` to `name` directly inside `folder`, replacing an existing file but never
// following a symbolic link. Returns an error text on failure.
std::optional<std::string> write_file_in(const std::string& folder, const std::string& name,
                                         const std::vector<std::uint8_t>& bytes);

}  // namespace shell
