/*
 * Validates a command's arguments against a fixed table of required members. argument_error first
 * insists on a JSON object, then walks every row whose command equals the key. It reports the
 * first member that is absent or of the wrong type, worded by must_be.
 */
#include "core/command_args.hpp"

#include <cstdint>

namespace shell {
namespace {

enum class Type { String, Unsigned, Boolean };

// The members the host's commands read, one row each; every one is required.
struct Member {
  std::string_view command;
  std::string_view name;
  Type type;
};
constexpr Member kMembers[] = {
    {"plugin:app|unsaved_text", "unsaved", Type::Boolean},
    {"plugin:event|listen", "event", Type::String},
    {"plugin:event|listen", "handler", Type::Unsigned},
    {"plugin:event|unlisten", "event", Type::String},
    {"plugin:event|unlisten", "eventId", Type::Unsigned},
    {"plugin:opener|open_url", "url", Type::String},
    {"plugin:shell|open", "path", Type::String},
    {"plugin:updater|download_and_install", "onEvent", Type::String},
    {"plugin:updater|download_and_install", "rid", Type::Unsigned},
};

bool fits(const nlohmann::json& value, Type type) {
  if (type == Type::String) return value.is_string();
  if (type == Type::Boolean) return value.is_boolean();
  // Unsigned accepts a JSON unsigned number or a signed integer that is not negative; a
  // floating-point value such as 1.0 is refused, and -1 fails the sign test.
  return value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0);
}

const char* must_be(Type type) {
  switch (type) {
    case Type::String:
      return " must be a string";
    case Type::Boolean:
      return " must be true or false";
    case Type::Unsigned:
      break;
  }
  return " must be a non-negative integer";
}

}  // namespace

std::optional<std::string> argument_error(std::string_view command_key, const nlohmann::json& args) {
  const std::string prefix = "invalid args for command " + std::string(command_key) + ": ";
  if (!args.is_object()) return prefix + "expected a JSON object, got " + args.type_name();
  for (const auto& member : kMembers) {
    if (member.command != command_key) continue;
    auto found = args.find(member.name);
    // Rows are checked in table order, so for listen a missing event is reported before a bad
    // handler: {} yields "invalid args for command plugin:event|listen: event must be a string".
    if (found == args.end() || !fits(*found, member.type))
      return prefix + std::string(member.name) + must_be(member.type);
  }
  return std::nullopt;
}

}  // namespace shell
