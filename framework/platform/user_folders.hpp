#pragma once
#include <string>

namespace shell {

// The user's Downloads folder (~/Downloads when the desktop names none), created if missing.
std::string user_downloads_dir();

}  // namespace shell
