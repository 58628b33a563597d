/*
 * Assembles the application's manifest from constants of this build: package identity, one main
 * window, build locations, the content-security entry, plugin configuration blocks, the permission
 * table, the embedded front-end and the window icon. The one input taken at run time is the test
 * run's service addresses, and only the updater's endpoint uses it. Literals are checked where
 * they are used, so a URL that does not parse throws instead of yielding a manifest that fails
 * later.
 */
#include "app_manifest.hpp"

#include <glib.h>

#include <stdexcept>

#include "acl/permission_table.hpp"
#include "deployment.hpp"

namespace app_config {
namespace {

constexpr const char* kProductName = "砚舟";
constexpr const char* kVersion = "1.1.1";
constexpr const char* kDevUrl = "http://localhost:5179";

// The one window, labelled "main"; its `create` flag makes App::run create it, and its `url` is
// loaded under the application's own origin. The minimum size is below the default of 960 x 720,
// so the window opens at the default size.
shell::WindowSettings main_window() {
  shell::WindowSettings w;
  w.label = "main";
  w.create = true;
  w.url = "index.html";
  w.title = kProductName;
  w.width = 960;
  w.height = 720;
  w.min_width = 820;
  w.min_height = 615;
  w.resizable = w.maximizable = w.minimizable = w.closable = true;
  w.fullscreen = false;
  w.focus = true;
  w.transparent = true;  // the setup step paints it opaque white until the page has painted
  w.maximized = false;
  w.visible = true;
  w.decorations = false;
  w.shadow = true;
  w.center = false;
  w.always_on_top = false;
  w.skip_taskbar = false;
  w.incognito = false;
  w.zoom_hotkeys_enabled = false;
  w.drag_drop_enabled = false;
  return w;
}

// Only checks the text: a string g_uri_parse rejects throws std::invalid_argument, otherwise the
// text itself is returned and the parsed form is dropped.
std::string parse_url(const char* text) {
  GUri* uri = g_uri_parse(text, G_URI_FLAGS_NONE, nullptr);
  if (!uri) throw std::invalid_argument(std::string("not a URL: ") + text);
  g_uri_unref(uri);
  return text;
}

}  // namespace

shell::AppManifest build_context(const ServiceAddresses& services) {
  shell::AppManifest m;
  m.package = {kProductName, shell::Version::parse(kVersion), "Quarn App", "quarn", {"quarn"}};
  m.identifier = kIdentifier;
  m.windows = {main_window()};
  m.build = {parse_url(kDevUrl), "../.build/web"};
  m.security = {"", {"'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='"}};
  m.plugins = {
      {"deep-link", {{"desktop", {{"schemes", {"quarn"}}}}}},
      {"updater",
       {{"endpoints", {services.api_base_url.value_or(deployment::kApiBaseUrl) + "/basic/version/updaterEndpoint/" +
                       kIdentifier + "/{{target}}/{{arch}}"}},
        {"pubkey", deployment::kUpdaterPubkey},
        {"windows", {{"installMode", "passive"}}},
        // Plain http is accepted only by development builds, whose service runs on loopback.
        {"dangerousInsecureTransportProtocol", deployment::kUpdaterAllowInsecureTransport},
        {"active", true},
        {"dialog", true}}},
  };
  m.permissions = permission_table();
  // Keeps the address of the table embedded_assets returns by reference, so the manifest holds no
  // copy of the compressed data.
  m.assets = &embedded_assets();
  m.default_window_icon = window_icon();
  return m;
}

}  // namespace app_config
