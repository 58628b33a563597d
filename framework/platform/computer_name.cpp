/*
 * Returns COMPUTERNAME when set, else the host name, turning invalid UTF-8 or an unreadable name
 * into "Unknown".
 */
#include "platform/computer_name.hpp"

#include <glib.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace shell {
namespace {

constexpr const char* kUnknown = "Unknown";

std::string valid_or_unknown(const std::string& value) {
  return g_utf8_validate(value.data(), static_cast<gssize>(value.size()), nullptr) ? value : kUnknown;
}

}  // namespace

std::string computer_name() {
  if (const char* value = std::getenv("COMPUTERNAME")) return valid_or_unknown(value);
  char host[HOST_NAME_MAX + 1] = {};
  // Passing one byte less than the buffer keeps its last byte zero even when gethostname truncates
  // the name.
  if (gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return kUnknown;
  return valid_or_unknown(host);
}

}  // namespace shell
