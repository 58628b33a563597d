/*
 * Builds per-user folder paths from GLib's XDG lookups, copying each GLib-allocated path into a
 * std::string before freeing it.
 */
#include "platform/user_folders.hpp"

#include <glib.h>

namespace shell {

std::string app_data_dir(const std::string& identifier) {
  char* path = g_build_filename(g_get_user_data_dir(), identifier.c_str(), nullptr);
  std::string dir = path;
  g_free(path);
  return dir;
}

std::string user_downloads_dir() {
  const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  std::string dir;
  if (configured) {
    dir = configured;
  } else {
    char* fallback = g_build_filename(g_get_home_dir(), "Downloads", nullptr);
    dir = fallback;
    g_free(fallback);
  }
  // This runs on both branches, so a folder the desktop names but that does not exist yet is
  // created too.
  g_mkdir_with_parents(dir.c_str(), 0755);
  return dir;
}

}  // namespace shell
