#include "plugins/prevent_default/prevent_default_plugin.hpp"

#include "embedded/prevent_default_js.hpp"
#include "platform/window.hpp"

namespace shell {

std::vector<PageScript> PreventDefaultPlugin::page_scripts() const {
  std::string script(embedded::prevent_default_js);
  const std::string token = "__ENABLED_GROUPS__";
  script.replace(script.find(token), token.size(), nlohmann::json(groups_).dump());
  // Every frame, whatever its origin: a shortcut pressed inside a frame must not reload it either.
  return {{std::move(script), true}};
}

void PreventDefaultPlugin::on_window_created(App&, Window& window) {
  WebKitWebView* view = window.web_view();
  auto refuse = G_CALLBACK(+[](WebKitWebView*) -> gboolean { return TRUE; });
  if (settings_.default_context_menus == false) g_signal_connect(view, "context-menu", refuse, nullptr);
  if (settings_.default_script_dialogs == false) g_signal_connect(view, "script-dialog", refuse, nullptr);
}

}  // namespace shell
