#pragma once
#include "core/plugin.hpp"

namespace shell {

// Publishes the operating system's values to the page as __SHELL_OS_INTERNALS__.
class OsPlugin : public Plugin {
 public:
  std::string_view name() const override { return "os"; }
  std::vector<PageScript> page_scripts() const override;
};

}  // namespace shell
