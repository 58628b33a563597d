/*
 * Tests the app's permission table. check_permission must allow only granted command keys, and
 * only from a local page in the window named main. The opener scope and the shell open check must
 * admit only their link patterns.
 */
#include "acl/permission_table.hpp"

#include <gtest/gtest.h>

#include "app_manifest.hpp"
#include "plugins/opener/opener_plugin.hpp"
#include "plugins/shell/shell_plugin.hpp"

namespace {

struct Case {
  std::string key;
  std::string window;
  bool local;
  bool allowed;
};

TEST(PermissionTable, AllowsOnlyGrantedCommandsFromTheAppsOwnPagesInWindowMain) {
  const auto table = app_config::permission_table();
  const Case cases[] = {
      {"plugin:app|version", "main", true, true},
      {"plugin:fs|write_file", "main", true, true},
      {"plugin:window|start_dragging", "main", true, true},
      {"plugin:window|set_title", "main", true, false},  // not granted
      {"plugin:app|version", "main", false, false},      // a page of another origin
      {"plugin:app|version", "other", true, false},
      {"plugin:app|version", "mainx", true, false},       // "main" matches only "main"
      {"plugin:app|version", "", true, false},
      {"plugin:App|version", "main", true, false},        // keys are exact
      {"get_computer_name", "main", true, false},         // own commands never reach the table
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " from " + c.window + (c.local ? " (local)" : " (remote)"));
    // The context is the calling window's label and whether the page is local; a refusal carries
    // the message to return, with the key in it.
    auto refusal = shell::check_permission(table, c.key, {c.window, c.local});
    if (c.allowed) {
      EXPECT_FALSE(refusal.has_value());
    } else {
      ASSERT_TRUE(refusal.has_value());
      EXPECT_EQ(*refusal, "Command " + c.key + " not allowed by ACL");
    }
  }
}

TEST(PermissionTable, OpenerScopeAdmitsOnlyWebMailAndPhoneLinks) {
  const auto table = app_config::permission_table();
  // The opener's global scope admits http, https, mailto and tel links and matches the scheme
  // case-sensitively; the shell plugin has no global scope at all.
  const auto& scope = shell::global_scope(table, "opener");
  const std::pair<std::string, bool> cases[] = {
      {"https://example.com/a?b=c", true}, {"http://example.com", true}, {"mailto:a@b.c", true},
      {"tel:10086", true},                 {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
      {"quarn://social", false},           {"HTTPS://example.com", false},
  };
  for (const auto& [url, admitted] : cases) EXPECT_EQ(shell::url_in_scope(scope, url), admitted) << url;
  EXPECT_TRUE(shell::global_scope(table, "shell").empty());
}

TEST(ShellOpen, AcceptsOnlyItsPattern) {
  const std::pair<std::string, bool> cases[] = {
      {"https://example.com", true}, {"http://a.b", true},       {"http://ab", true},
      {"http://a", false},           {"javascript:alert(1)", false}, {"mailto:someone@x", true},
      {"tel:123", true},             {"https://", false},        {"https://a", false},
      {"https:///etc", false},       {"file:///etc/passwd", false}, {"ftp://a.b", false},
      {" https://a.b", false},
  };
  for (const auto& [path, allowed] : cases) EXPECT_EQ(shell::shell_open_allowed(path), allowed) << path;
}

}  // namespace
