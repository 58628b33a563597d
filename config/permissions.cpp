#include <fnmatch.h>

#include <stdexcept>

#include "app_manifest.hpp"

namespace app_config {
namespace {

// Every command a page of window "main" sends: the page's own bridges and the host's page
// scripts (link clicks, title bar, drag areas). Nothing else is granted.
constexpr const char* kGranted[] = {
    "plugin:app|exit_cancelled",
    "plugin:app|exit_held",
    "plugin:app|exit_pending",
    "plugin:app|exit_ready",
    "plugin:app|identifier",
    "plugin:app|key_presses",
    "plugin:app|name",
    "plugin:app|unsaved_text",
    "plugin:app|version",
    "plugin:deep-link|get_current",
    "plugin:event|listen",
    "plugin:event|unlisten",
    "plugin:fs|write_file",
    "plugin:opener|open_url",
    "plugin:process|restart",
    "plugin:shell|open",
    "plugin:titlebar|show_snap_overlay",
    "plugin:updater|check",
    "plugin:updater|download_and_install",
    "plugin:window|close",
    "plugin:window|internal_toggle_maximize",
    "plugin:window|is_maximized",
    "plugin:window|minimize",
    "plugin:window|set_focus",
    "plugin:window|start_dragging",
    "plugin:window|toggle_maximize",
};

constexpr const char* kWindowPattern = "main";

std::string checked_pattern(const char* pattern) {
  // A pattern that matches nothing, not even its own text, is a broken literal.
  if (fnmatch(pattern, pattern, 0) != 0) throw std::invalid_argument(std::string("bad window pattern: ") + pattern);
  return pattern;
}

}  // namespace

shell::PermissionTable permission_table() {
  shell::PermissionTable table;
  const shell::Grant local_main{true, checked_pattern(kWindowPattern)};
  for (const char* key : kGranted) table.allowed[key] = {local_main};
  table.global_scopes["fs"] = {{{"path", "$DOWNLOAD"}}, {{"path", "$DOWNLOAD/*"}}};
  table.global_scopes["opener"] = {{{"url", "mailto:*"}}, {{"url", "tel:*"}}, {{"url", "http://*"}}, {{"url", "https://*"}}};
  return table;
}

}  // namespace app_config
