/*
 * At setup, registers the app's link schemes with the desktop and returns the error if that fails.
 * It then gives the main window a white background and an overlay title bar.
 */
#include "app_manifest.hpp"
#include "core/runtime.hpp"
#include "host.hpp"
#include "platform/link_scheme.hpp"
#include "platform/window.hpp"
#include "plugins/deep_link.hpp"
#include "plugins/titlebar/titlebar_plugin.hpp"

namespace app_host {

std::optional<std::string> on_setup(shell::App& app) {
  const auto* deep_link = app.plugin<shell::DeepLinkPlugin>();
  if (auto error = shell::register_link_schemes({app.manifest().identifier, app.manifest().package.product_name,
                                                 shell::runtime_executable(), deep_link->schemes()}))
    return error;

  shell::Window* main = app.window("main");
  // A missing main window ends the program instead of returning an error from setup.
  if (!main) shell::fatal("window main was not created");
  main->set_background_color(1, 1, 1, 1);
  shell::create_overlay_titlebar(app, *main);
  return std::nullopt;
}

}  // namespace app_host
