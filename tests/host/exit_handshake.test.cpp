#include "core/exit_handshake.hpp"

#include <gtest/gtest.h>

namespace {

using shell::ExitHandshake;
using Step = ExitHandshake::Step;

constexpr std::int64_t kSilence = ExitHandshake::kSilenceMs;
constexpr std::int64_t kBound = ExitHandshake::kBoundMs;

// A request at time 0 that the page is asked about.
ExitHandshake asked() {
  ExitHandshake handshake;
  EXPECT_EQ(handshake.request(0, true), Step::AskPage);
  return handshake;
}

TEST(ExitHandshake, WithoutAListeningPageTheStepRunsAtOnce) {
  ExitHandshake handshake;
  EXPECT_EQ(handshake.request(0, false), Step::Go);
  EXPECT_EQ(handshake.deadline(), std::nullopt);
}

TEST(ExitHandshake, ThePageAnswerEndsTheWait) {
  auto handshake = asked();
  EXPECT_EQ(handshake.ready(), Step::Go);
  EXPECT_EQ(handshake.deadline(), std::nullopt);
  // A stray answer afterwards does nothing.
  EXPECT_EQ(handshake.ready(), Step::Wait);
}

TEST(ExitHandshake, ASilentPageIsTakenAsHung) {
  auto handshake = asked();
  EXPECT_EQ(handshake.deadline(), kSilence);
  EXPECT_EQ(handshake.tick(kSilence - 1), Step::Wait);
  EXPECT_EQ(handshake.tick(kSilence), Step::GoUnanswered);
}

TEST(ExitHandshake, APageAtWorkGetsMoreTimeButNeverMoreThanTheBound) {
  auto handshake = asked();
  std::int64_t now = 0;
  // Saying it is at work every half second, as a page that never finishes would.
  for (; now + 500 < kBound; now += 500) {
    handshake.still_working(now);
    ASSERT_EQ(handshake.tick(now), Step::Wait) << now;
  }
  handshake.still_working(now);
  EXPECT_EQ(handshake.deadline(), kBound);
  EXPECT_EQ(handshake.tick(kBound), Step::GoUnanswered);
}

TEST(ExitHandshake, APageHoldingRefusedTextIsWaitedForUpToTheBoundEvenWhenSilent) {
  ExitHandshake handshake;
  handshake.unsaved_text(true);
  EXPECT_EQ(handshake.request(0, true), Step::AskPage);
  EXPECT_EQ(handshake.deadline(), kBound);
  EXPECT_EQ(handshake.tick(kSilence), Step::Wait);
  // Its question comes late, and the writer's answer is waited for without a limit.
  handshake.held(0);
  EXPECT_EQ(handshake.deadline(), std::nullopt);
  EXPECT_EQ(handshake.tick(10 * kBound), Step::Wait);

  // Once the text is stored, silence counts again.
  ExitHandshake stored;
  stored.unsaved_text(true);
  stored.unsaved_text(false);
  EXPECT_EQ(stored.request(0, true), Step::AskPage);
  EXPECT_EQ(stored.deadline(), kSilence);
}

TEST(ExitHandshake, ASecondRequestWhileSavingIsDroppedAndOneWhileAskingEndsAtOnce) {
  auto handshake = asked();
  EXPECT_EQ(handshake.request(1000, true), Step::Wait);
  EXPECT_EQ(handshake.deadline(), kSilence);  // the first request's clock, not restarted
  handshake.held(3);
  EXPECT_EQ(handshake.request(2000, true), Step::GoUnsaved);
  EXPECT_EQ(handshake.deadline(), std::nullopt);
}

TEST(ExitHandshake, ACancelCountsOnlyWhileAskingAndAfterTheWriterPressedSomething) {
  // Not asking: a cancel is no answer; the wait goes on to its deadline.
  auto unasked = asked();
  EXPECT_EQ(unasked.cancelled(10), Step::Wait);
  EXPECT_EQ(unasked.tick(kSilence), Step::GoUnanswered);

  // Asking, but nothing pressed since the question: the question stands, and a second request ends.
  auto pressed_nothing = asked();
  pressed_nothing.held(7);
  EXPECT_EQ(pressed_nothing.cancelled(7), Step::Wait);
  EXPECT_EQ(pressed_nothing.request(100, true), Step::GoUnsaved);

  // The writer pressed "取消": the program goes on, and the next request asks the page again.
  auto stays = asked();
  stays.held(7);
  EXPECT_EQ(stays.cancelled(8), Step::Stay);
  EXPECT_EQ(stays.deadline(), std::nullopt);
  EXPECT_EQ(stays.request(5000, true), Step::AskPage);
  EXPECT_EQ(stays.deadline(), 5000 + kSilence);
}

TEST(ExitHandshake, TheWriterMayChooseToEndWhileAsked) {
  auto handshake = asked();
  handshake.held(0);
  EXPECT_EQ(handshake.ready(), Step::Go);
}

}  // namespace
