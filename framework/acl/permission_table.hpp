#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace shell {

// Who may send one command: pages of the application's own asset protocol ("local")
// in windows whose label matches the pattern.
struct Grant {
  bool local = true;
  std::string window_pattern;
};

// Resolved when the program is built; read-only for the whole run.
struct PermissionTable {
  // "plugin:<plugin>|<command>" -> grants
  std::map<std::string, std::vector<Grant>, std::less<>> allowed;
  // plugin identifier -> allow entries (JSON objects such as {"path": "$DOWNLOAD/*"})
  std::map<std::string, std::vector<nlohmann::json>, std::less<>> global_scopes;
};

// What the command bridge knows of the sender.
struct Caller {
  std::string_view window_label;
  bool local = false;  // the page's origin is the application's own
};

// Nothing when the caller may send the command, else the refusal text the page's promise
// is rejected with.
std::optional<std::string> check_permission(const PermissionTable& table, std::string_view command_key,
                                            const Caller& caller);

// The allow entries of a plugin's global scope (empty when it has none).
const std::vector<nlohmann::json>& global_scope(const PermissionTable& table, std::string_view plugin);

}  // namespace shell
