#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "acl/permission_table.hpp"
#include "assets/asset_table.hpp"
#include "core/version.hpp"

namespace shell {

// The settings of one window and its web view, as the application declares them.
struct WindowSettings {
  std::string label;
  std::string url;  // first page, relative to the asset protocol's origin
  std::string title;
  int width = 800, height = 600;
  int min_width = 0, min_height = 0;  // 0: no minimum
  bool create = true;
  bool resizable = true, maximizable = true, minimizable = true, closable = true;
  bool decorations = true;
  bool shadow = true;  // a window without decorations still casts the system's shadow
  bool transparent = false;
  bool focus = true;
  bool visible = true;
  bool maximized = false;
  bool fullscreen = false;
  bool center = false;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool incognito = false;
  bool zoom_hotkeys_enabled = false;
  bool drag_drop_enabled = true;
};

struct PackageInfo {
  std::string product_name;
  Version version;
  std::string description;
  std::string package_name;
  std::vector<std::string> authors;
};

struct BuildSettings {
  std::string dev_url;       // used only while building
  std::string frontend_dist;  // relative to the configuration
};

// An uncompressed RGBA image kept in read-only data.
struct RgbaImage {
  int width = 0, height = 0;
  std::span<const std::uint8_t> rgba;
};

// Page security: no content security policy is sent; the hashes would join a policy's
// script sources if one were ever set.
struct SecuritySettings {
  std::string content_security_policy;  // empty: none
  std::vector<std::string> script_hashes;
};

// Everything the application is built with; assembled once at start, read-only afterwards.
struct AppManifest {
  PackageInfo package;
  std::string identifier;
  std::vector<WindowSettings> windows;
  BuildSettings build;
  SecuritySettings security;
  nlohmann::json plugins = nlohmann::json::object();  // plugin identifier -> its settings block
  PermissionTable permissions;
  const AssetTable* assets = nullptr;
  RgbaImage default_window_icon;
};

}  // namespace shell
