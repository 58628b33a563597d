#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/plugin.hpp"

namespace shell {

// The browser behaviours a desktop app must not show: its shortcuts (reload, find, print,
// developer tools, ...), its context menu and its own dialogs.
class PreventDefaultPlugin : public Plugin {
 public:
  // Suppression groups of the key script.
  static inline const std::vector<std::string> kAllGroups = {
      "find", "caret_browsing", "dev_tools", "downloads", "focus_move",
      "reload", "view_source", "open_file", "print", "context_menu"};

  // Web-view settings the plugin applies once the web view exists; unset ones keep the
  // web view's default. WebKitGTK binds no browser accelerator keys of its own and offers
  // neither form autofill nor password saving, so those three have nothing to switch here.
  struct WebViewSettings {
    std::optional<bool> browser_accelerator_keys;
    std::optional<bool> default_context_menus;
    std::optional<bool> default_script_dialogs;
    std::optional<bool> general_autofill;
    std::optional<bool> password_autosave;
  };

  PreventDefaultPlugin(std::vector<std::string> groups, WebViewSettings settings)
      : groups_(std::move(groups)), settings_(settings) {}

  std::string_view name() const override { return "prevent-default"; }
  std::vector<PageScript> page_scripts() const override;
  void on_window_created(App& app, Window& window) override;

 private:
  std::vector<std::string> groups_;
  WebViewSettings settings_;
};

}  // namespace shell
