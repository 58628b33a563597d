#pragma once
#include "core/plugin.hpp"

namespace shell {

// Writes files for the page inside the folders its scope admits.
class FsPlugin : public Plugin {
 public:
  std::string_view name() const override { return "fs"; }
};

}  // namespace shell
