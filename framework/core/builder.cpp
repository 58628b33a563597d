/*
 * Gathers plugins, the command handler, the setup step and page scripts by moving them into its
 * fields, then build moves them all into a new App and initialises its plugins; the fields are
 * moved out, so they do not carry over to another build.
 */
#include "core/builder.hpp"

#include <gtk/gtk.h>

#include <stdexcept>

namespace shell {

Builder& Builder::plugin(std::unique_ptr<Plugin> plugin) {
  plugins_.push_back(std::move(plugin));
  return *this;
}

Builder& Builder::invoke_handler(CommandHandler handler) {
  commands_ = std::move(handler);
  return *this;
}

Builder& Builder::setup(SetupHandler handler) {
  setup_ = std::move(handler);
  return *this;
}

Builder& Builder::page_script(PageScript script) {
  page_scripts_.push_back(std::move(script));
  return *this;
}

std::unique_ptr<App> Builder::build(AppManifest manifest) {
  // The display is opened before the App exists, so a missing display throws before any plugin is
  // initialised.
  if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("cannot open the display");
  auto app = std::make_unique<App>(std::move(manifest), std::move(plugins_), std::move(commands_), std::move(setup_),
                                   std::move(page_scripts_));
  app->initialize_plugins();
  return app;
}

}  // namespace shell
