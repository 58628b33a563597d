/*
 * Lets the page's "open_url" command hand a URL to the system opener only when a glob pattern in
 * the manifest's "opener" permission scope matches it. It also injects the link-click script when
 * interception is on.
 */
#include "plugins/opener/opener_plugin.hpp"

#include <fnmatch.h>

#include "core/app.hpp"
#include "embedded/opener_link_click_js.hpp"
#include "platform/system_open.hpp"

namespace shell {

// An entry without a string "url" is skipped, and an empty list admits nothing.
bool url_in_scope(const std::vector<nlohmann::json>& allow, const std::string& url) {
  for (const auto& entry : allow) {
    if (!entry.contains("url") || !entry["url"].is_string()) continue;
    if (fnmatch(entry["url"].get<std::string>().c_str(), url.c_str(), 0) == 0) return true;
  }
  return false;
}

std::vector<PageScript> OpenerPlugin::page_scripts() const {
  if (!intercept_link_clicks_) return {};
  return {{std::string(embedded::opener_link_click_js)}};
}

bool OpenerPlugin::handle_command(App& app, Window&, std::string_view command, Invoke& invoke) {
  if (command != "open_url") return false;
  const auto& url = invoke.args["url"].get_ref<const std::string&>();  // a string, checked by the bridge
  if (!url_in_scope(global_scope(app.manifest().permissions, "opener"), url)) {
    invoke.responder.reject("Not allowed to open url " + url);
    return true;
  }
  if (auto error = open_with_system(url)) invoke.responder.reject(*error);
  else invoke.responder.resolve(nullptr);
  return true;
}

}  // namespace shell
