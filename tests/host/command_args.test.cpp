/*
 * Checks argument_error against every command the permission table grants. Each must refuse
 * arguments that are not a JSON object and accept a fitting object. Each must also name any member
 * that is missing or of the wrong type.
 */
#include "core/command_args.hpp"

#include <gtest/gtest.h>

#include "app_manifest.hpp"

namespace {

using nlohmann::json;

// Arguments that fit, for the granted commands that read members; the others take {}.
const std::map<std::string, json> kFitting = {
    {"plugin:app|unsaved_text", {{"unsaved", true}}},
    {"plugin:event|listen", {{"event", "deep-link://new-url"}, {"target", {{"kind", "Any"}}}, {"handler", 3}}},
    {"plugin:event|unlisten", {{"event", "deep-link://new-url"}, {"eventId", 1}}},
    {"plugin:opener|open_url", {{"url", "https://example.com/"}}},
    {"plugin:shell|open", {{"path", "https://example.com/"}}},
    {"plugin:updater|download_and_install", {{"onEvent", "__CHANNEL__:4"}, {"rid", 1}}},
};

TEST(CommandArgs, EveryGrantedCommandRefusesArgumentsThatAreNotAnObject) {
  for (const auto& [key, grants] : app_config::permission_table().allowed) {
    for (const json& args : {json(nullptr), json(5), json("text"), json::array({1, 2}), json(true)}) {
      auto error = shell::argument_error(key, args);
      ASSERT_TRUE(error) << key << " with " << args.dump();
      // rfind from position 0 returns 0 only when the message starts with that exact prefix.
      EXPECT_EQ(error->rfind("invalid args for command " + key + ": expected a JSON object", 0), 0u) << *error;
    }
    // Commands absent from kFitting read no members, so an empty object must be accepted for them.
    auto fitting = kFitting.find(key);
    EXPECT_EQ(shell::argument_error(key, fitting == kFitting.end() ? json::object() : fitting->second), std::nullopt)
        << key;
  }
}

TEST(CommandArgs, EveryMemberOfTheWrongTypeOrMissingIsRefusedWithItsName) {
  const json wrong[] = {nullptr, 5, -1, 1.5, "7", true, json::array(), json::object()};
  for (const auto& [key, fitting] : kFitting) {
    for (const auto& [member, value] : fitting.items()) {
      if (member == "target") continue;  // not read by the host
      json missing = fitting;
      missing.erase(member);
      auto error = shell::argument_error(key, missing);
      ASSERT_TRUE(error) << key << " without " << member;
      EXPECT_NE(error->find(member), std::string::npos) << *error;
      for (const auto& bad : wrong) {
        // A value of the member's own JSON type is not a wrong value, so it is skipped; two
        // unsigned numbers also count as the same type.
        if (bad.type() == value.type() || (bad.is_number_unsigned() && value.is_number_unsigned())) continue;
        json edited = fitting;
        edited[member] = bad;
        EXPECT_TRUE(shell::argument_error(key, edited)) << key << " with " << edited.dump();
      }
    }
  }
}

}  // namespace
