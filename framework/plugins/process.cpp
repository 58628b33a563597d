#include "plugins/process.hpp"

#include "core/app.hpp"

namespace shell {

bool ProcessPlugin::handle_command(App& app, Window&, std::string_view command, Invoke&) {
  if (command != "restart") return false;
  // Never answered: the page that asked is replaced by the new run.
  app.restart();
  return true;
}

}  // namespace shell
