#include "core/core_commands.hpp"

#include "core/app.hpp"
#include "platform/window.hpp"

namespace shell {
namespace {

bool app_command(App& app, std::string_view command, Invoke& invoke) {
  const auto& manifest = app.manifest();
  if (command == "identifier") return invoke.responder.resolve(manifest.identifier), true;
  if (command == "version") return invoke.responder.resolve(manifest.package.version.to_string()), true;
  if (command == "name") return invoke.responder.resolve(manifest.package.product_name), true;
  if (command == "exit_ready") {
    invoke.responder.resolve(nullptr);
    app.page_saved();
    return true;
  }
  if (command == "exit_pending") {
    invoke.responder.resolve(nullptr);
    app.page_still_saving();
    return true;
  }
  if (command == "unsaved_text") {
    invoke.responder.resolve(nullptr);
    // The command bridge has checked the member's type.
    app.page_holds_unsaved_text(invoke.args["unsaved"].get<bool>());
    return true;
  }
  if (command == "exit_held") {
    invoke.responder.resolve(nullptr);
    app.page_holds_exit();
    return true;
  }
  if (command == "exit_cancelled") {
    invoke.responder.resolve(nullptr);
    app.page_cancelled_exit();
    return true;
  }
  return false;
}

bool event_command(App& app, Window& window, std::string_view command, Invoke& invoke) {
  const auto& args = invoke.args;
  // The command bridge has checked the members' types.
  if (command == "listen") {
    invoke.responder.resolve(app.listen(window, args["event"].get<std::string>(), args["handler"].get<std::uint64_t>()));
    return true;
  }
  if (command == "unlisten") {
    app.unlisten(args["event"].get<std::string>(), args["eventId"].get<std::uint64_t>());
    invoke.responder.resolve(nullptr);
    return true;
  }
  return false;
}

bool window_command(Window& window, std::string_view command, Invoke& invoke) {
  if (command == "is_maximized") return invoke.responder.resolve(window.is_maximized()), true;
  // The window may be gone once close has run, so answer first.
  const std::pair<std::string_view, void (Window::*)()> actions[] = {
      {"minimize", &Window::minimize},
      {"toggle_maximize", &Window::toggle_maximize},
      {"internal_toggle_maximize", &Window::toggle_maximize},
      {"set_focus", &Window::set_focus},
      {"start_dragging", &Window::start_dragging},
      {"close", &Window::close},
  };
  for (const auto& [name, action] : actions) {
    if (command != name) continue;
    invoke.responder.resolve(nullptr);
    (window.*action)();
    return true;
  }
  return false;
}

}  // namespace

bool handle_core_command(App& app, Window& window, std::string_view plugin, std::string_view command,
                         Invoke& invoke) {
  // The key presses the display has delivered to the window's page since it loaded: the page
  // applies that many before it acts on what it holds (a chapter switch).
  if (plugin == "app" && command == "key_presses") return invoke.responder.resolve(window.key_presses()), true;
  if (plugin == "app") return app_command(app, command, invoke);
  if (plugin == "event") return event_command(app, window, command, invoke);
  if (plugin == "window") return window_command(window, command, invoke);
  return false;
}

}  // namespace shell
