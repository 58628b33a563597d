#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/percent_decode.hpp"
#include "host.hpp"
#include "plugins/deep_link.hpp"

namespace app_host {

namespace {

// The text as a URL reader could take it: percent escapes undone until none are left (an escaped
// "%" hides one more round), tabs and line breaks dropped as URL parsers drop them, in lower case.
std::string as_read(const std::string& arg) {
  std::string text = arg;
  // Each round that changes the text makes it shorter, so this ends.
  for (std::string decoded = shell::percent_decode(text); decoded != text; decoded = shell::percent_decode(text))
    text = std::move(decoded);
  std::erase_if(text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return g_ascii_tolower(c); });
  return text;
}

bool is_host_character(char c) { return g_ascii_isalnum(c) || c == '.' || c == '-' || c == '_'; }

// Links of our schemes carry login codes and tokens: in the query, but also in a path, in
// parameters, before an "@", and escaped. An argument that might hold such a link is shown as the
// link's scheme and host alone. The test is wider than what the deep-link plugin accepts as a link
// (case, escapes, line breaks and anything before the scheme do not hide it), so it reads the
// argument as the most lenient URL reader would.
std::string redacted(const std::string& arg, const std::vector<std::string>& schemes) {
  const std::string text = as_read(arg);
  for (const auto& scheme : schemes) {
    auto at = text.find(scheme + ":");
    if (at == std::string::npos) continue;
    std::string_view rest = std::string_view(text).substr(at + scheme.size() + 1);
    std::string shown = scheme + ":";
    if (rest.starts_with("//")) {
      rest.remove_prefix(2);
      shown += "//";
      auto end = std::find_if_not(rest.begin(), rest.end(), is_host_character) - rest.begin();
      // A name followed by ":" or "@" may be a user name or password rather than the host.
      if (static_cast<std::size_t>(end) == rest.size() || std::string_view("/?#;\\").find(rest[end]) != std::string_view::npos) {
        shown += rest.substr(0, end);
        rest.remove_prefix(end);
      }
    }
    return rest.empty() ? shown : shown + "?[redacted]";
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
