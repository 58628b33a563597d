/*
 * Recognizes deep links of the configured schemes on the command line, keeps the latest as the
 * current link, emits later ones to the page, and answers the page's get_current command.
 * initialize reads the scheme list first and then checks this process's own arguments without
 * emitting anything.
 */
#include "plugins/deep_link.hpp"

#include <glib.h>

#include <algorithm>

#include "core/app.hpp"
#include "core/runtime.hpp"

namespace shell {
namespace {

// The scheme of an absolute URL, in lower case; nothing for anything else.
std::optional<std::string> url_scheme(const std::string& text) {
  GUri* uri = g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!uri) return std::nullopt;
  std::string scheme = g_uri_get_scheme(uri);
  g_uri_unref(uri);
  // The lowered scheme is compared exactly with the configured list, so a configured entry
  // containing capitals never matches.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return g_ascii_tolower(c); });
  return scheme;
}

}  // namespace

void DeepLinkPlugin::initialize(App&, const nlohmann::json& config) {
  if (config.is_object() && config.contains("desktop") && config["desktop"].contains("schemes"))
    schemes_ = config["desktop"]["schemes"].get<std::vector<std::string>>();
  handle_cli_arguments(nullptr, runtime_args());
}

void DeepLinkPlugin::handle_cli_arguments(App* app, const std::vector<std::string>& args) {
  if (args.size() != 2) return;
  auto scheme = url_scheme(args[1]);
  if (!scheme || std::find(schemes_.begin(), schemes_.end(), *scheme) == schemes_.end()) return;
  current_ = args[1];
  if (app) app->emit("deep-link://new-url", nlohmann::json::array({*current_}));
}

bool DeepLinkPlugin::handle_command(App&, Window&, std::string_view command, Invoke& invoke) {
  if (command != "get_current") return false;
  // The answer is an array holding the current link, or null when no link has been seen.
  invoke.responder.resolve(current_ ? nlohmann::json::array({*current_}) : nlohmann::json(nullptr));
  return true;
}

}  // namespace shell
