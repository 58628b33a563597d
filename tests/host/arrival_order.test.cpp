#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/arrival_order.hpp"

namespace {

// Steps become ready in any order; they run in the order they were announced, each as soon as
// every earlier one has run.
TEST(ArrivalOrder, RunsStepsInTheOrderTheyWereAnnounced) {
  const std::vector<std::vector<int>> readiness = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {0, 2, 1}};
  for (const auto& ready_order : readiness) {
    shell::ArrivalOrder order;
    std::vector<shell::ArrivalOrder::Turn> turns = {order.take(), order.take(), order.take()};
    std::string ran;
    std::vector<std::string> after_each;
    for (int step : ready_order) {
      order.ready(turns[step], [&ran, step] { ran += std::to_string(step); });
      after_each.push_back(ran);
    }
    EXPECT_EQ(ran, "012");
    // Nothing runs while an earlier step is not ready.
    for (std::size_t i = 0; i < ready_order.size(); ++i) {
      std::size_t expected = 0;
      for (int step = 0; step < 3; ++step) {
        bool ready = false;
        for (std::size_t j = 0; j <= i; ++j) ready |= ready_order[j] == step;
        if (!ready) break;
        ++expected;
      }
      EXPECT_EQ(after_each[i].size(), expected);
    }
  }
}

// A step counts as run once it starts: one it announces and readies meanwhile runs at once.
TEST(ArrivalOrder, AStepMayAnnounceAndReadyAnother) {
  shell::ArrivalOrder order;
  std::string ran;
  const auto first = order.take();
  order.ready(first, [&] {
    ran += "a";
    order.ready(order.take(), [&] { ran += "b"; });
    ran += "c";
  });
  EXPECT_EQ(ran, "abc");
}

}  // namespace
