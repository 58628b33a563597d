/*
 * Tests computer_name, which comes from COMPUTERNAME when it is set and from the host name
 * otherwise. It also tests the get_computer_name command, which answers that name as a JSON string
 * whatever its arguments and matches only its exact command name.
 */
#include "platform/computer_name.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <optional>

#include "host.hpp"

namespace {

// Runs the command as the page would and returns what it answered, if it answered.
std::optional<std::string> ask(const std::string& command, nlohmann::json args = nlohmann::json::object()) {
  std::optional<std::string> answer;
  // A failed answer is prefixed with error:, so it can be told from a successful one.
  shell::Invoke invoke{command, "main", std::move(args), {}, {},
                       shell::Responder([&](bool ok, std::string json) { answer = (ok ? "" : "error:") + json; })};
  // A false result means the command was not handled; then there is no answer, whatever the
  // responder got.
  return app_host::handle_command(invoke) ? answer : std::nullopt;
}

std::string host_name() {
  char name[HOST_NAME_MAX + 1] = {};
  // One byte is held back and the buffer starts zeroed, so the name stays terminated even if
  // gethostname truncates it.
  gethostname(name, sizeof name - 1);
  return name;
}

class ComputerName : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("COMPUTERNAME"); }
};

TEST_F(ComputerName, ComesFromTheVariableElseTheHostName) {
  struct Case {
    std::optional<std::string> variable;
    std::string expected;
  };
  // An empty variable is used as it is rather than falling back to the host name, and bytes that
  // are not valid UTF-8 give Unknown.
  const Case cases[] = {
      {std::nullopt, host_name()},
      {"", ""},
      {"WRITER-PC", "WRITER-PC"},
      {" 书房 ", " 书房 "},
      {"\xff\xfe", "Unknown"},
  };
  for (const auto& c : cases) {
    if (c.variable) setenv("COMPUTERNAME", c.variable->c_str(), 1); else unsetenv("COMPUTERNAME");
    EXPECT_EQ(shell::computer_name(), c.expected) << (c.variable ? *c.variable : "<unset>");
  }
}

TEST_F(ComputerName, CommandAnswersItsExactNameAndIgnoresArguments) {
  setenv("COMPUTERNAME", "书房", 1);
  EXPECT_EQ(ask("get_computer_name"), "\"书房\"");
  EXPECT_EQ(ask("get_computer_name", {{"name", "x"}, {"n", 1}}), "\"书房\"");
  EXPECT_EQ(ask("get_computer_name", "raw"), "\"书房\"");
  for (const char* other : {"Get_computer_name", "get_computer_name ", "get_computer", "plugin:app|version"})
    EXPECT_EQ(ask(other), std::nullopt) << other;
}

}  // namespace
