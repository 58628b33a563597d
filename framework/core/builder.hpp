#pragma once
#include <memory>
#include <vector>

#include "core/app.hpp"

namespace shell {

// Collects plugins, the command handler and the setup step, then builds the application.
class Builder {
 public:
  Builder& plugin(std::unique_ptr<Plugin> plugin);
  Builder& invoke_handler(CommandHandler handler);
  Builder& setup(SetupHandler handler);
  // A script of the application's own, run in every window at document start like the plugins'.
  Builder& page_script(PageScript script);

  // Opens the display and initialises the plugins in registration order.
  // Throws std::runtime_error when the application cannot be built.
  std::unique_ptr<App> build(AppManifest manifest);

 private:
  std::vector<std::unique_ptr<Plugin>> plugins_;
  CommandHandler commands_;
  SetupHandler setup_;
  std::vector<PageScript> page_scripts_;
};

}  // namespace shell
