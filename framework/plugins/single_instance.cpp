#include "plugins/single_instance.hpp"

#include <glib.h>

#include "core/app.hpp"
#include "core/runtime.hpp"

namespace shell {

void SingleInstancePlugin::initialize(App& app, const nlohmann::json&) {
  guard_ = std::make_unique<SingleInstanceGuard>(user_runtime_dir(), app.manifest().identifier);
  char* cwd = g_get_current_dir();
  Handover handover{cwd, runtime_args()};
  g_free(cwd);
  auto outcome = guard_->start(handover, [this, &app](Handover later) {
    on_second_instance_(app, std::move(later.args), std::move(later.cwd));
  });
  if (outcome == SingleInstanceGuard::Outcome::HandedOver) exit_process(0);
}

void SingleInstancePlugin::before_process_replaced(App&) {
  // The new run must find the lock free, or it would hand its command line to this process.
  if (guard_) guard_->release();
}

}  // namespace shell
