#pragma once
#include "core/plugin.hpp"

namespace shell {

// Checks for, downloads and installs signed updates.
class UpdaterPlugin : public Plugin {
 public:
  std::string_view name() const override { return "updater"; }
};

}  // namespace shell
