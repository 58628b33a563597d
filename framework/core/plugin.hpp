#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/invoke.hpp"

namespace shell {

class App;
class Window;

// A script the web view runs at document start, before the page's own scripts.
struct PageScript {
  std::string source;
  bool all_frames = false;  // false: the top frame only
};

// A unit of host behaviour: page scripts, commands "plugin:<name>|<command>" and hooks
// into the window's life. Plugins are initialised in registration order.
class Plugin {
 public:
  virtual ~Plugin() = default;

  virtual std::string_view name() const = 0;
  // Called while the application is built; `config` is the plugin's settings block (null when none).
  virtual void initialize(App&, const nlohmann::json& /*config*/) {}
  virtual std::vector<PageScript> page_scripts() const { return {}; }
  // Answers a permitted command addressed to this plugin; false when it has no such command.
  virtual bool handle_command(App&, Window&, std::string_view /*command*/, Invoke&) { return false; }
  // Called once the window and its web view exist, before the first page loads.
  virtual void on_window_created(App&, Window&) {}
  // Called each time a new page has been committed to a window's web view.
  virtual void on_page_load(App&, Window&) {}
  // Called right before the process is replaced by a new run of the program (a restart).
  virtual void before_process_replaced(App&) {}
};

}  // namespace shell
