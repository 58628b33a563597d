#pragma once
#include <cstdint>
#include <optional>

namespace shell {

// How long the host lets the page save before the program ends, and when the page's answers
// count. The host feeds it what happens (requests to end, the page's words, the clock in
// milliseconds from any fixed start) and does what it answers; windows and timers are the host's.
//
// The bounds hold whatever the page does: a page that keeps saying it is at work still lets the
// program end `kBoundMs` after it was asked to; a page that says nothing is taken as hung after
// `kSilenceMs`, unless it holds text that storage refused, which it is then given the whole bound
// to ask the writer about. Once the page asks the writer, the program waits for the writer's answer
// without a limit, and a second request to end ends it at once.
class ExitHandshake {
 public:
  // Three times the longest stretch a working page was measured to go without a word (it speaks
  // every second while it saves): 5 s, saving a chapter of 16,777,216 characters at a load of 50
  // on 8 cores.
  static constexpr std::int64_t kSilenceMs = 15'000;
  // Twice the longest legitimate save measured: that chapter and its backup, 30 s at that load.
  static constexpr std::int64_t kBoundMs = 60'000;

  enum class Step {
    Wait,         // nothing to do now
    AskPage,      // ask the page to save
    Go,           // the page is done (or listens to nobody): the pending step runs
    GoUnanswered, // the page did not answer within its time: the pending step runs
    GoUnsaved,    // asked again while the writer is being asked: the new request runs at once
    Stay,         // the writer chose to stay: the pending step is dropped
  };

  // The program is asked to end (a close, a signal, a restart). `page_listens`: whether the page
  // answers such a request at all.
  Step request(std::int64_t now, bool page_listens);
  // The page is at work on the request.
  void still_working(std::int64_t now);
  // The page holds text that storage refused, or no longer does.
  void unsaved_text(bool unsaved);
  // Everything is stored, or the writer chose to end anyway.
  Step ready();
  // The page is asking the writer. `writer_inputs` counts the key and button presses the display
  // has delivered to the window so far.
  void held(std::uint64_t writer_inputs);
  // The writer chose to stay: it counts only while the writer is asked, and only when the writer
  // pressed a key or a button since the question came; a page cannot answer in the writer's place.
  Step cancelled(std::uint64_t writer_inputs);
  // The clock reached deadline().
  Step tick(std::int64_t now);
  // When tick() must run next; nothing while no request waits on the clock.
  std::optional<std::int64_t> deadline() const;

 private:
  enum class State { Idle, Saving, Asking };
  State state_ = State::Idle;
  bool unsaved_ = false;
  std::int64_t asked_at_ = 0;
  std::int64_t last_word_ = 0;
  std::uint64_t inputs_at_question_ = 0;
};

}  // namespace shell
