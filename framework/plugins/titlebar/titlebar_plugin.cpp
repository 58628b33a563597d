/*
 * Draws an overlay title bar into every page. TitlebarPlugin emits a page-load event for each
 * window load, and create_overlay_titlebar hides the system decorations and listens for that
 * event. On each load it injects the element and controls scripts again, because a newly loaded
 * page no longer has them.
 */
#include "plugins/titlebar/titlebar_plugin.hpp"

#include "core/app.hpp"
#include "embedded/titlebar_controls_js.hpp"
#include "embedded/titlebar_element_js.hpp"
#include "platform/window.hpp"

namespace shell {

namespace {
// The emitter and the listener both use this one name, so changing only one side stops the title
// bar from being drawn.
constexpr std::string_view kPageLoadEvent = "titlebar-page-load";
}

void TitlebarPlugin::on_page_load(App& app, Window& window) { app.emit_window_event(window, kPageLoadEvent); }

bool TitlebarPlugin::handle_command(App&, Window&, std::string_view command, Invoke& invoke) {
  // Linux desktops have no snap-layout overlay to show; the command is granted and does nothing.
  if (command != "show_snap_overlay") return false;
  invoke.responder.resolve(nullptr);
  return true;
}

void create_overlay_titlebar(App& app, Window& window) {
  window.set_decorations(false);
  app.listen_window_event(window.label(), std::string(kPageLoadEvent), [](Window& w) {
    w.evaluate_script(std::string(embedded::titlebar_element_js));
    w.evaluate_script(std::string(embedded::titlebar_controls_js));
  });
}

}  // namespace shell
