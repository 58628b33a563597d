#pragma once
#include <optional>
#include <string>
#include <vector>

namespace shell {

// What the desktop needs to start this program for links of its schemes.
struct LinkSchemeHandler {
  std::string identifier;    // names the desktop entry: <identifier>.desktop
  std::string display_name;  // shown by desktops that list handlers
  std::string executable;    // full path of the running program
  std::vector<std::string> schemes;
};

// The desktop entry's text: Exec runs the program with the link as its one argument.
std::string link_scheme_desktop_entry(const LinkSchemeHandler& handler);

// One argument of a desktop entry's Exec key, quoted so that blanks, quotes, "$", "`", "\" and
// "%" in it reach the program unchanged.
std::string desktop_exec_argument(const std::string& argument);

// Writes the desktop entry into the user's applications folder (only when its text changed)
// and makes it the default handler of each scheme, in order. Returns the first error.
std::optional<std::string> register_link_schemes(const LinkSchemeHandler& handler);

}  // namespace shell
