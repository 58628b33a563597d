/*
 * Answers, from a table fixed when the program is built, whether a caller may send a command and
 * which allow entries a plugin's global scope holds.
 */
#include "acl/permission_table.hpp"

#include <fnmatch.h>

namespace shell {

std::optional<std::string> check_permission(const PermissionTable& table, std::string_view command_key,
                                            const Caller& caller) {
  auto refusal = "Command " + std::string(command_key) + " not allowed by ACL";
  auto entry = table.allowed.find(command_key);
  if (entry == table.allowed.end()) return refusal;

  const std::string label(caller.window_label);
  // The first grant that admits the caller wins: a grant marked local skips callers from other
  // origins, and the label is matched against the pattern as an fnmatch glob.
  for (const Grant& grant : entry->second) {
    if (grant.local && !caller.local) continue;
    if (fnmatch(grant.window_pattern.c_str(), label.c_str(), 0) == 0) return std::nullopt;
  }
  return refusal;
}

const std::vector<nlohmann::json>& global_scope(const PermissionTable& table, std::string_view plugin) {
  static const std::vector<nlohmann::json> none;
  auto it = table.global_scopes.find(plugin);
  return it == table.global_scopes.end() ? none : it->second;
}

}  // namespace shell
