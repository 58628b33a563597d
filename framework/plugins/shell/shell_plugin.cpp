/*
 * Lets the page's "open" command pass an address to the system opener only when shell_open_allowed
 * accepts it, and always injects the shell's link-click script.
 */
#include "plugins/shell/shell_plugin.hpp"

#include <regex>

#include "embedded/shell_link_click_js.hpp"
#include "platform/system_open.hpp"

namespace shell {

bool shell_open_allowed(const std::string& path) {
  static const std::regex pattern(R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)");
  return std::regex_search(path, pattern);
}

std::vector<PageScript> ShellPlugin::page_scripts() const { return {{std::string(embedded::shell_link_click_js)}}; }

bool ShellPlugin::handle_command(App&, Window&, std::string_view command, Invoke& invoke) {
  if (command != "open") return false;
  const auto& path = invoke.args["path"].get_ref<const std::string&>();  // a string, checked by the bridge
  if (!shell_open_allowed(path)) {
    invoke.responder.reject("the address " + path + " may not be opened");
    return true;
  }
  if (auto error = open_with_system(path)) invoke.responder.reject(*error);
  else invoke.responder.resolve(nullptr);
  return true;
}

}  // namespace shell
