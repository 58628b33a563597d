/*
 * Checks how a second launch hands its working folder and arguments to the running instance, and
 * what that instance logs. encode_handover builds a frame: an 8-byte header, then the text with a
 * zero at the end. In the text the folder and each argument are joined by '|', with '|' and '\'
 * escaped by a backslash. The header is decoded by itself, and the bytes after it by
 * decode_handover_payload. second_instance_console_line makes the log line and hides everything
 * after the host of links with the given schemes.
 */
#include <gtest/gtest.h>

#include "host.hpp"
#include "platform/handover.hpp"

namespace {

TEST(Handover, FrameCarriesTagLengthAndTheZeroTerminatedText) {
  auto frame = shell::encode_handover({"/home/w", {"/opt/yz", "quarn://x?a=1|b=2", "C:\\x"}});
  const std::string text = "/home/w|/opt/yz|quarn://x?a=1\\|b=2|C:\\\\x";
  // The 8 header bytes come before the text, and the one extra byte is the zero at the end, which
  // the header's length counts too.
  ASSERT_EQ(frame.size(), 8 + text.size() + 1);
  // The header is read on its own from a fixed 8-byte span, so a reader can learn the payload
  // length before it reads the payload.
  auto header = shell::decode_handover_header(std::span<const std::uint8_t, 8>(frame.data(), 8));
  EXPECT_EQ(header.tag, 1542u);
  EXPECT_EQ(header.length, text.size() + 1);
  EXPECT_EQ(std::string(frame.begin() + 8, frame.end() - 1), text);
  EXPECT_EQ(frame.back(), 0);
}

// Round trips that include bars, backslashes, an argument that is only a backslash, empty
// arguments, non-ASCII text and an empty folder with no arguments. Each one must decode to exactly
// what was encoded.
TEST(Handover, EveryArgumentSurvivesTheFrameWhole) {
  const shell::Handover cases[] = {
      {"/home/w", {"/opt/yz", "quarn://login?x=1|token=S"}},
      {"/a|b", {"|", "\\", "\\|", "a\\", "", "||", "书|名"}},
      {"", {}},
      {"/w", {"trailing\\"}},
  };
  for (const auto& handover : cases) {
    auto frame = shell::encode_handover(handover);
    // The payload starts right after the 8-byte header and keeps its zero at the end.
    auto decoded = shell::decode_handover_payload(std::span(frame).subspan(8));
    EXPECT_EQ(decoded.cwd, handover.cwd);
    EXPECT_EQ(decoded.args, handover.args);
  }
}

TEST(Handover, PayloadDecodesToFolderAndArguments) {
  struct Case {
    std::string payload;
    std::string cwd;
    std::vector<std::string> args;
  };
  // The decoder stops at the first zero and drops what follows it. A payload with no zero is read
  // to its end. Bytes that are not valid text are replaced. An empty payload gives an empty folder
  // and no arguments. Two bars in a row give empty arguments.
  const Case cases[] = {
      {std::string("/w|/opt/yz\0", 11), "/w", {"/opt/yz"}},
      {std::string("/w|/opt/yz|quarn://a%7Cb\0", 25), "/w", {"/opt/yz", "quarn://a%7Cb"}},
      // Only an escaped bar stays inside its argument.
      {std::string("/w|/opt/yz|quarn://a|b\0", 23), "/w", {"/opt/yz", "quarn://a", "b"}},
      {std::string("/w|/opt/yz|quarn://a\\|b\0", 24), "/w", {"/opt/yz", "quarn://a|b"}},
      {std::string("/w|/opt/yz\0|ignored", 20), "/w", {"/opt/yz"}},
      {std::string("/w|\xff\xfe", 5), "/w", {"\xef\xbf\xbd\xef\xbf\xbd"}},
      {std::string("", 0), "", {}},
      {std::string("/w||", 4), "/w", {"", ""}},
  };
  for (const auto& c : cases) {
    auto handover = shell::decode_handover_payload(
        std::span(reinterpret_cast<const std::uint8_t*>(c.payload.data()), c.payload.size()));
    EXPECT_EQ(handover.cwd, c.cwd) << c.payload;
    EXPECT_EQ(handover.args, c.args) << c.payload;
  }
}

// Arguments are listed quoted, with '"' and '\' escaped. For a link with a listed scheme, only the
// lowercased scheme and host are shown, followed by "?[redacted]".
TEST(SecondInstance, ConsoleLineListsArgumentsAndHidesLinkQueries) {
  const std::vector<std::string> schemes{"quarn"};
  EXPECT_EQ(app_host::second_instance_console_line({"/opt/yz"}, schemes),
            "a new app instance was opened with [\"/opt/yz\"] and the deep link event was already triggered\n");
  EXPECT_EQ(app_host::second_instance_console_line({"a\"b\\c", "https://x?y=1"}, schemes),
            "a new app instance was opened with [\"a\\\"b\\\\c\", \"https://x?y=1\"] and the deep link event was "
            "already triggered\n");

  // Nothing after a link's scheme and host reaches the console, however the link is written:
  // tokens ride in paths and parameters as well as queries, and in escaped forms.
  const std::pair<std::string, std::string> links[] = {
      {"quarn://social?redirectUrl=x&code=secret", "\"quarn://social?[redacted]\""},
      {"QUARN://login?token=secret", "\"quarn://login?[redacted]\""},
      {"Quarn:login#token=secret", "\"quarn:?[redacted]\""},
      {" quarn://login?token=secret", "\"quarn://login?[redacted]\""},
      {"\tquarn://login?token=secret", "\"quarn://login?[redacted]\""},
      {"quarn://login?x=1|token=secret", "\"quarn://login?[redacted]\""},
      {"quarn://login/token=secret", "\"quarn://login?[redacted]\""},
      {"quarn://login;token=secret", "\"quarn://login?[redacted]\""},
      {"quarn://secret@login", "\"quarn://?[redacted]\""},
      {"quarn://login:secret@x", "\"quarn://?[redacted]\""},
      {"quarn:%2F%2Flogin%3Ftoken%3Dsecret", "\"quarn://login?[redacted]\""},
      {"QUARN%3A%2F%2Flogin%2Ftoken%3Dsecret", "\"quarn://login?[redacted]\""},
      {"quarn%253A%252F%252Flogin%253Ftoken%253Dsecret", "\"quarn://login?[redacted]\""},
      {"%71uarn://login?token=secret", "\"quarn://login?[redacted]\""},
      {"qu\narn://login?token=secret", "\"quarn://login?[redacted]\""},
      {"https://x/?next=quarn://login?token=secret", "\"quarn://login?[redacted]\""},
      {"quarn://nothing-to-hide", "\"quarn://nothing-to-hide\""},
  };
  // Each link goes in as the second argument. The line must never contain "secret" and must still
  // show the expected scheme-and-host form.
  for (const auto& [link, shown] : links) {
    const std::string line = app_host::second_instance_console_line({"/opt/yz", link}, schemes);
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_NE(line.find(shown), std::string::npos) << line;
  }
}

}  // namespace
