#pragma once
#include "core/plugin.hpp"

namespace shell {

// Restarts the application for the page.
class ProcessPlugin : public Plugin {
 public:
  std::string_view name() const override { return "process"; }
  bool handle_command(App& app, Window& window, std::string_view command, Invoke& invoke) override;
};

}  // namespace shell
