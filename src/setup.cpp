#include <unistd.h>

#include <climits>

#include "app_manifest.hpp"
#include "core/runtime.hpp"
#include "host.hpp"
#include "platform/link_scheme.hpp"
#include "platform/window.hpp"
#include "plugins/deep_link.hpp"
#include "plugins/titlebar/titlebar_plugin.hpp"

namespace app_host {
namespace {

std::string executable_path() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : shell::runtime_args().at(0);
}

}  // namespace

std::optional<std::string> on_setup(shell::App& app) {
  const auto* deep_link = app.plugin<shell::DeepLinkPlugin>();
  if (auto error = shell::register_link_schemes({app.manifest().identifier, app.manifest().package.product_name,
                                                 executable_path(), deep_link->schemes()}))
    return error;

  shell::Window* main = app.window("main");
  if (!main) shell::fatal("window main was not created");
  main->set_background_color(1, 1, 1, 1);
  shell::create_overlay_titlebar(app, *main);
  return std::nullopt;
}

}  // namespace app_host
