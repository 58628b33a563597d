#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace shell {

// Checks a command's JSON arguments before any command code runs: they must be an object, and
// the members the command reads must be there with their JSON types. Nothing when they fit,
// else the text the page's promise is rejected with. `command_key` is the full name
// ("plugin:shell|open"); commands that read no members accept any object.
std::optional<std::string> argument_error(std::string_view command_key, const nlohmann::json& args);

}  // namespace shell
