#include "core/arrival_order.hpp"

namespace shell {

ArrivalOrder::Turn ArrivalOrder::take() { return next_++; }

void ArrivalOrder::ready(Turn turn, std::function<void()> step) {
  waiting_.emplace(turn, std::move(step));
  // A step may announce or ready others while it runs; the bookkeeping is done before it starts.
  for (auto next = waiting_.find(running_); next != waiting_.end(); next = waiting_.find(running_)) {
    auto run = std::move(next->second);
    waiting_.erase(next);
    ++running_;
    run();
  }
}

}  // namespace shell
