#pragma once
#include <optional>
#include <string>

namespace shell {

// Opens a URL with the desktop's default handler for its scheme; an error text on failure.
std::optional<std::string> open_with_system(const std::string& url);

}  // namespace shell
