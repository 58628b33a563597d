/*
 * Hands the URL to GIO's default handler for its scheme and returns nullopt on success, otherwise
 * GIO's error text or a generic message.
 */
#include "platform/system_open.hpp"

#include <gio/gio.h>

namespace shell {

std::optional<std::string> open_with_system(const std::string& url) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return std::nullopt;
  std::string message = error ? error->message : "failed to open " + url;
  g_clear_error(&error);
  return message;
}

}  // namespace shell
