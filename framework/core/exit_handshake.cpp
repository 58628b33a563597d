/*
 * Runs the exit handshake as a three-state machine. request() moves Idle to Saving when the page
 * listens, and held() moves Saving to Asking. ready(), cancelled(), tick() or a second request()
 * return to Idle with the step the host must take. While saving, still_working() and
 * unsaved_text() move deadline(), the time the host schedules tick() for.
 */
#include "core/exit_handshake.hpp"

#include <algorithm>

namespace shell {

ExitHandshake::Step ExitHandshake::request(std::int64_t now, bool page_listens) {
  switch (state_) {
    case State::Idle:
      if (!page_listens) return Step::Go;
      state_ = State::Saving;
      asked_at_ = now;
      last_word_ = now;
      return Step::AskPage;
    case State::Saving:
      // The bound already caps the wait; a second close must not cut a save short.
      return Step::Wait;
    // While the writer is asked, deadline() gives nothing, so no tick ends the wait; a second
    // request is the way out and ends at once.
    case State::Asking:
      state_ = State::Idle;
      return Step::GoUnsaved;
  }
  return Step::Wait;
}

void ExitHandshake::still_working(std::int64_t now) {
  if (state_ == State::Saving) last_word_ = now;
}

void ExitHandshake::unsaved_text(bool unsaved) { unsaved_ = unsaved; }

ExitHandshake::Step ExitHandshake::ready() {
  if (state_ == State::Idle) return Step::Wait;
  state_ = State::Idle;
  return Step::Go;
}

void ExitHandshake::held(std::uint64_t writer_inputs) {
  if (state_ != State::Saving) return;
  state_ = State::Asking;
  inputs_at_question_ = writer_inputs;
}

ExitHandshake::Step ExitHandshake::cancelled(std::uint64_t writer_inputs) {
  // Counts not above the one taken at held() mean no key or button came since the question: after
  // held(7), cancelled(7) waits and cancelled(8) stays.
  if (state_ != State::Asking || writer_inputs <= inputs_at_question_) return Step::Wait;
  state_ = State::Idle;
  return Step::Stay;
}

ExitHandshake::Step ExitHandshake::tick(std::int64_t now) {
  auto due = deadline();
  if (!due || now < *due) return Step::Wait;
  state_ = State::Idle;
  return Step::GoUnanswered;
}

std::optional<std::int64_t> ExitHandshake::deadline() const {
  if (state_ != State::Saving) return std::nullopt;
  const std::int64_t bound = asked_at_ + kBoundMs;
  // Asked at 0 with a last word at 50'000, the deadline is min(60'000, 65'000) = 60'000; unsaved
  // text drops the silence limit entirely.
  return unsaved_ ? bound : std::min(bound, last_word_ + kSilenceMs);
}

}  // namespace shell
