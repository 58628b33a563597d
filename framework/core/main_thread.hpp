#pragma once
#include <functional>

namespace shell {

// Runs `fn` on the main loop's thread (the default main context), from any thread: how workers
// hand their results back to the page and the App, which live there.
void on_main_thread(std::function<void()> fn);

}  // namespace shell
