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
  const auto& path = invoke.args.value("path", nlohmann::json());
  if (!path.is_string() || !shell_open_allowed(path.get<std::string>())) {
    invoke.responder.reject("the address " + (path.is_string() ? path.get<std::string>() : path.dump()) + " may not be opened");
    return true;
  }
  if (auto error = open_with_system(path.get<std::string>())) invoke.responder.reject(*error);
  else invoke.responder.resolve(nullptr);
  return true;
}

}  // namespace shell
