#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace shell::updater {

// Puts `bytes` in place of the file at `path` (the running program) so that the path holds
// either the old program or the whole new one, never a mixture: the bytes go to a temporary
// file in the same folder, are flushed to disk, made executable and renamed over the path,
// then the folder is flushed. Throws UpdateError on failure, leaving the old file untouched
// and no temporary file behind.
void replace_executable(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace shell::updater
