#pragma once
#include "core/manifest.hpp"
#include "test_service_addresses.hpp"

namespace app_config {

// The application's identity; it names the data folders, the single-instance lock and the
// link-scheme handler, so it never changes between versions.
inline constexpr const char* kIdentifier = "com.yanzhou.writer";

// Assembles the manifest the application is built with. Every member is a constant of this
// build, except that a test run's `services` replace the deployment's (the updater asks the given
// service); a literal that does not parse throws.
shell::AppManifest build_context(const ServiceAddresses& services);

// The permission table of window "main" with its global scopes.
shell::PermissionTable permission_table();

// The built front-end, compressed into the program at build time.
const shell::AssetTable& embedded_assets();

// The 256 x 256 RGBA window icon.
shell::RgbaImage window_icon();

}  // namespace app_config
