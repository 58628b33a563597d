#include <cstdio>

#include "host.hpp"
#include "plugins/deep_link.hpp"

namespace app_host {

std::string second_instance_console_line(const std::vector<std::string>& args) {
  std::string list = "[";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) list += ", ";
    list += '"';
    for (char c : args[i]) {
      if (c == '"' || c == '\\') list += '\\';
      list += c;
    }
    list += '"';
  }
  list += "]";
  return "a new app instance was opened with " + list + " and the deep link event was already triggered\n";
}

void on_second_instance(shell::App& app, std::vector<std::string> args, std::string /*cwd*/) {
  if (auto* deep_link = app.plugin<shell::DeepLinkPlugin>()) deep_link->handle_cli_arguments(&app, args);
  std::fputs(second_instance_console_line(args).c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace app_host
