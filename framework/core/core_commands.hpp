#pragma once
#include <string_view>

#include "core/invoke.hpp"

namespace shell {

class App;
class Window;

// The framework's own plugin commands ("app", "event", "window"); false when `plugin`
// or `command` is not one of them.
bool handle_core_command(App& app, Window& window, std::string_view plugin, std::string_view command,
                         Invoke& invoke);

}  // namespace shell
