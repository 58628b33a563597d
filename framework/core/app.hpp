#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/arrival_order.hpp"
#include "core/body_uploads.hpp"
#include "core/exit_handshake.hpp"
#include "core/invoke.hpp"
#include "core/manifest.hpp"
#include "core/plugin.hpp"
#include "platform/scheme_request.hpp"

namespace shell {

class Window;
class WebContext;

// The application's own commands; returns false when the name is not one of them.
using CommandHandler = std::function<bool(Invoke&)>;
// The setup step; returns an error text on failure.
using SetupHandler = std::function<std::optional<std::string>(class App&)>;

class App {
 public:
  App(AppManifest manifest, std::vector<std::unique_ptr<Plugin>> plugins, CommandHandler commands,
      SetupHandler setup, std::vector<PageScript> page_scripts);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Initialises the plugins in registration order (a plugin may end the process here).
  void initialize_plugins();
  // Creates the windows, runs the setup step and the event loop; returns the exit code.
  int run();
  // Ends the event loop; run() then returns `code`.
  void exit(int code);

  // Lets the page save before the process goes away: emits "shell://before-exit" {reason, keys}
  // to the page (keys: the key presses delivered to its window, which it applies before saving)
  // and runs `then` once the page answers "plugin:app|exit_ready", or at once when no page
  // listens. How long it waits, and what a second request does meanwhile: ExitHandshake.
  void after_page_saved(std::string reason, std::function<void()> then);
  // The page's word that it is still at work on "shell://before-exit".
  void page_still_saving();
  // The page's word that it holds text that storage refused (or no longer does): its silence
  // then no longer ends the wait.
  void page_holds_unsaved_text(bool unsaved);
  // The page's answer to "shell://before-exit": everything is stored, or the writer chose to go on.
  void page_saved();
  // The page's answer that it could not store everything and is asking the writer: the pending
  // step waits for the writer's answer, without a time-out. Meanwhile a close of the window or
  // a termination request ends the program at once.
  void page_holds_exit();
  // The writer chose to stay: the pending step is dropped and the program goes on.
  void page_cancelled_exit();
  // Saves through the page, then replaces the process by a new run of the program.
  void restart();

  const AppManifest& manifest() const { return manifest_; }
  Window* window(std::string_view label) const;
  Plugin* plugin(std::string_view name) const;
  template <class P>
  P* plugin() const {
    for (const auto& p : plugins_)
      if (auto* found = dynamic_cast<P*>(p.get())) return found;
    return nullptr;
  }

  // Page-side callbacks registered with transformCallback.
  void run_callback(Window& window, std::uint64_t callback_id, const nlohmann::json& payload);

  // Page events: delivered to every listener registered with "plugin:event|listen".
  void emit(const std::string& event, const nlohmann::json& payload);
  // The same, with a payload made for each listener's window.
  void emit_per_window(const std::string& event, const std::function<nlohmann::json(const Window&)>& payload_for);
  std::uint64_t listen(Window& window, std::string event, std::uint64_t handler);
  void unlisten(std::string_view event, std::uint64_t listener_id);

  // Host-side window events (between plugins and the setup step).
  using WindowEventHandler = std::function<void(Window&)>;
  void listen_window_event(std::string label, std::string event, WindowEventHandler handler);
  void emit_window_event(Window& window, std::string_view event);

 private:
  void serve_asset_request(SchemeRequest request, SchemeReply reply) const;
  void serve_command_request(SchemeRequest request, SchemeReply reply);
  void take_body_piece(SchemeRequest request, const Window& window, Responder responder);
  void dispatch(Invoke& invoke, Window* window, bool local);
  Window* window_for(const WebKitWebView* view) const;
  void create_window(const WindowSettings& settings);

  struct PageListener {
    std::uint64_t id;
    std::string event;
    std::string window_label;
    std::uint64_t handler;
  };
  struct WindowListener {
    std::string label;
    std::string event;
    WindowEventHandler handler;
  };

  AppManifest manifest_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
  CommandHandler commands_;
  SetupHandler setup_;
  std::vector<PageScript> page_scripts_;  // the application's own, besides the plugins'
  std::unique_ptr<WebContext> web_context_;
  ArrivalOrder command_order_;
  BodyUploads body_uploads_;
  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<PageListener> page_listeners_;
  std::vector<WindowListener> window_listeners_;
  std::uint64_t next_listener_id_ = 1;
  int exit_code_ = 0;
  // Runs what ExitHandshake answered.
  void take_exit_step(ExitHandshake::Step step, std::function<void()> then = nullptr);
  void arm_exit_timer();
  std::uint64_t writer_inputs() const;

  ExitHandshake exit_handshake_;
  std::function<void()> after_save_;  // pending exit step, waiting for the page
  unsigned exit_timer_ = 0;
  bool window_close_saved_ = false;
};

}  // namespace shell
