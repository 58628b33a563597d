#pragma once
#include <string>

namespace shell {

// The application's own folder for lasting data ($XDG_DATA_HOME/<identifier>): the web view's
// storage lives there.
std::string app_data_dir(const std::string& identifier);

// The user's Downloads folder (~/Downloads when the desktop names none), created if missing.
std::string user_downloads_dir();

}  // namespace shell
