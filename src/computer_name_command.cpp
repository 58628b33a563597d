#include "host.hpp"
#include "platform/computer_name.hpp"

namespace app_host {

bool handle_command(shell::Invoke& invoke) {
  if (invoke.command != "get_computer_name") return false;
  // Read anew at every call; the arguments, if any, do not matter.
  invoke.responder.resolve(shell::computer_name());
  return true;
}

}  // namespace app_host
