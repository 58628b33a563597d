#pragma once
#include "core/plugin.hpp"

namespace shell {

// Restarts the application for the page.
class ProcessPlugin : public Plugin {
 public:
  std::string_view name() const override { return "process"; }
};

}  // namespace shell
