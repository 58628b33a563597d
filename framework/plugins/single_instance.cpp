#include "plugins/single_instance.hpp"

#include <glib.h>

#include <cstdio>

#include "core/app.hpp"
#include "core/runtime.hpp"
#include "platform/user_folders.hpp"

namespace shell {
namespace {

[[noreturn]] void already_running(const std::string& product, const std::string& why) {
  std::fprintf(stderr, "%s is already running: %s\n", product.c_str(), why.c_str());
  exit_process(1);
}

}  // namespace

void SingleInstancePlugin::initialize(App& app, const nlohmann::json&) {
  const auto& manifest = app.manifest();
  guard_ = std::make_unique<SingleInstanceGuard>(user_runtime_dir(), manifest.identifier);
  char* cwd = g_get_current_dir();
  Handover handover{cwd, runtime_args()};
  g_free(cwd);

  auto outcome = guard_->start(handover);
  if (outcome == SingleInstanceGuard::Outcome::HandedOver) exit_process(0);
  // Handed over but not acknowledged: sent again, or taken here as well, the same link could
  // be acted on twice.
  if (outcome == SingleInstanceGuard::Outcome::Unanswered)
    already_running(manifest.package.product_name, "it did not answer in time; this launch was handed to it");

  const std::string data = app_data_dir(manifest.identifier);
  profile_lock_ = ProfileLock::take(data);
  if (!profile_lock_) {
    guard_->release();
    already_running(manifest.package.product_name, "another instance holds " + ProfileLock::path_in(data));
  }
  if (outcome == SingleInstanceGuard::Outcome::Primary) {
    guard_->listen([this, &app](Handover later) {
      on_second_instance_(app, std::move(later.args), std::move(later.cwd));
    });
  }
}

void SingleInstancePlugin::before_process_replaced(App&) {
  // The new run must find both locks free, or it would hand its command line to this process.
  if (guard_) guard_->release();
  profile_lock_.reset();
}

}  // namespace shell
