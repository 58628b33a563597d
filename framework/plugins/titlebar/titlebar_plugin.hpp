#pragma once
#include "core/plugin.hpp"

namespace shell {

// Announces every page load of a window ("titlebar-page-load") so that the overlay title
// bar can draw itself into the new page.
class TitlebarPlugin : public Plugin {
 public:
  std::string_view name() const override { return "titlebar"; }
  void on_page_load(App& app, Window& window) override;
  bool handle_command(App& app, Window& window, std::string_view command, Invoke& invoke) override;
};

// Turns the window's system decorations off and draws minimize, maximize and close
// buttons into each page the window loads.
void create_overlay_titlebar(App& app, Window& window);

}  // namespace shell
