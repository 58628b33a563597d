#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/plugin.hpp"
#include "platform/profile_lock.hpp"
#include "platform/single_instance_guard.hpp"

namespace shell {

// Keeps one instance per user session and one writer per profile: a later launch hands its
// command line to the running instance and ends; a launch that can do neither that nor take
// the profile's lock says that the application is already running and ends before anything
// opens the profile's data.
class SingleInstancePlugin : public Plugin {
 public:
  // Called in the running instance with the later launch's arguments and working directory.
  using Callback = std::function<void(App&, std::vector<std::string> args, std::string cwd)>;
  explicit SingleInstancePlugin(Callback on_second_instance) : on_second_instance_(std::move(on_second_instance)) {}

  std::string_view name() const override { return "single-instance"; }
  // Ends this process when another instance took its command line (exit code 0) or holds the
  // profile (exit code 1).
  void initialize(App& app, const nlohmann::json& config) override;
  void before_process_replaced(App& app) override;

 private:
  Callback on_second_instance_;
  std::unique_ptr<SingleInstanceGuard> guard_;
  std::unique_ptr<ProfileLock> profile_lock_;
};

}  // namespace shell
