#include <glib.h>

#include <algorithm>
#include <cstdio>

#include "host.hpp"
#include "plugins/deep_link.hpp"

namespace app_host {

namespace {

// Links of our schemes carry login codes and tokens in their query, which must not reach a
// console or a log. The test is wider than what the deep-link plugin accepts as a link (it
// ignores a scheme's case; a blank or anything else before the scheme does not hide it either),
// so whatever might be such a link loses its query and fragment.
std::string redacted(const std::string& arg, const std::vector<std::string>& schemes) {
  std::string lower = arg;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return g_ascii_tolower(c); });
  for (const auto& scheme : schemes) {
    auto at = lower.find(scheme + ":");
    if (at == std::string::npos) continue;
    auto query = arg.find_first_of("?#", at);
    return query == std::string::npos ? arg : arg.substr(0, query) + "?[redacted]";
  }
  return arg;
}

}  // namespace

std::string second_instance_console_line(const std::vector<std::string>& args,
                                         const std::vector<std::string>& link_schemes) {
  std::string list = "[";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) list += ", ";
    list += '"';
    for (char c : redacted(args[i], link_schemes)) {
      if (c == '"' || c == '\\') list += '\\';
      list += c;
    }
    list += '"';
  }
  list += "]";
  return "a new app instance was opened with " + list + " and the deep link event was already triggered\n";
}

void on_second_instance(shell::App& app, std::vector<std::string> args, std::string /*cwd*/) {
  auto* deep_link = app.plugin<shell::DeepLinkPlugin>();
  deep_link->handle_cli_arguments(&app, args);
  std::fputs(second_instance_console_line(args, deep_link->schemes()).c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace app_host
