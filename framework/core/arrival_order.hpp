#pragma once
#include <cstdint>
#include <functional>
#include <map>

namespace shell {

// Runs steps in the order they were announced, each once it is ready: a command whose body takes
// a while to read and parse still comes before the commands the page sent after it.
class ArrivalOrder {
 public:
  using Turn = std::uint64_t;

  // Announces a step; its turn is after every turn taken before.
  Turn take();
  // The step of `turn` is ready: it runs now if every earlier step has run, else right after them.
  void ready(Turn turn, std::function<void()> step);

 private:
  Turn next_ = 0;      // the turn `take` gives next
  Turn running_ = 0;   // the first turn that has not run
  std::map<Turn, std::function<void()>> waiting_;  // ready, behind a turn that is not
};

}  // namespace shell
