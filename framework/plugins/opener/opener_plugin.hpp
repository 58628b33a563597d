#pragma once
#include "core/plugin.hpp"

namespace shell {

// Opens links the user Ctrl- or Shift-clicks (or that target a new window) with the system,
// within the opener's URL scope.
class OpenerPlugin : public Plugin {
 public:
  explicit OpenerPlugin(bool intercept_link_clicks) : intercept_link_clicks_(intercept_link_clicks) {}
  std::string_view name() const override { return "opener"; }
  std::vector<PageScript> page_scripts() const override;
  bool handle_command(App& app, Window& window, std::string_view command, Invoke& invoke) override;

 private:
  bool intercept_link_clicks_;
};

// Whether one of the scope's {"url": pattern} allow entries admits the URL.
bool url_in_scope(const std::vector<nlohmann::json>& allow, const std::string& url);

}  // namespace shell
