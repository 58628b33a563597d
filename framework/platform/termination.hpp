#pragma once
#include <functional>

namespace shell {

// Calls `request` on the main loop each time the process is asked from outside to end
// (SIGTERM, SIGHUP) instead of letting the signal end it on the spot.
void watch_termination_requests(std::function<void()> request);

}  // namespace shell
