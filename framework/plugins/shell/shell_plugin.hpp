#pragma once
#include "core/plugin.hpp"

namespace shell {

// Opens web, mail and phone links with the system for the page.
class ShellPlugin : public Plugin {
 public:
  std::string_view name() const override { return "shell"; }
  std::vector<PageScript> page_scripts() const override;
  bool handle_command(App& app, Window& window, std::string_view command, Invoke& invoke) override;
};

// Whether `open` accepts the address: "mailto:", "tel:", "http://" or "https://", at least one
// word character, then at least one more character.
bool shell_open_allowed(const std::string& path);

}  // namespace shell
