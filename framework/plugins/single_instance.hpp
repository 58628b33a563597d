#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/plugin.hpp"

namespace shell {

// Keeps one instance per user session: a later launch hands its command line to the
// running instance and ends.
class SingleInstancePlugin : public Plugin {
 public:
  // Called in the running instance with the later launch's arguments and working directory.
  using Callback = std::function<void(App&, std::vector<std::string> args, std::string cwd)>;
  explicit SingleInstancePlugin(Callback on_second_instance) : on_second_instance_(std::move(on_second_instance)) {}

  std::string_view name() const override { return "single-instance"; }

 private:
  Callback on_second_instance_;
};

}  // namespace shell
