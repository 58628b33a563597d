/*
 * Builds a script that defines a frozen, read-only __SHELL_OS_INTERNALS__ object from fixed Linux
 * values plus uname's machine and release strings.
 */
#include "plugins/os.hpp"

#include <sys/utsname.h>

namespace shell {

std::vector<PageScript> OsPlugin::page_scripts() const {
  utsname u{};
  uname(&u);
  nlohmann::json values = {
      {"platform", "linux"}, {"os_type", "linux"}, {"family", "unix"},
      {"arch", u.machine},   {"version", u.release}, {"exe_extension", ""},
      {"eol", "\n"},
  };
  // Invalid UTF-8 in those strings is replaced instead of making dump throw.
  return {{"Object.defineProperty(window,'__SHELL_OS_INTERNALS__',{value:Object.freeze(" +
           values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ")});"}};
}

}  // namespace shell
