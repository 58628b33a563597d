#pragma once
#include <functional>

namespace shell {

// Calls `request` on the main loop, once, when the process is asked from outside to end
// (SIGTERM, SIGHUP) instead of letting the signal end it on the spot.
void watch_termination_requests(std::function<void()> request);

}  // namespace shell
