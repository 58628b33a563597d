/*
 * Runs the application: App owns the manifest, plugins, web context and windows, and serves two
 * custom schemes, one answering asset requests from the embedded table and one taking commands
 * from the pages. run sets up the web context, creates the windows, calls the setup handler and
 * only then loads each page and enters the GTK main loop. A command request is checked for window,
 * origin and body type, takes its turn in command_order_, gets its body (inline, from uploaded
 * pieces or none), is parsed on a worker thread when large, and reaches dispatch in the order the
 * page sent it. Closing and restarting go through after_page_saved, where ExitHandshake, a timer
 * and the page_* calls decide when the pending step may run.
 */
#include "core/app.hpp"

#include <gtk/gtk.h>

#include <algorithm>
#include <charconv>
#include <thread>

#include "acl/permission_table.hpp"
#include "core/command_args.hpp"
#include "core/main_thread.hpp"
#include "core/core_commands.hpp"
#include "core/percent_decode.hpp"
#include "core/runtime.hpp"
#include "core/test_driver.hpp"
#include "embedded/bridge_js.hpp"
#include "embedded/drag_js.hpp"
#include "platform/color_scheme.hpp"
#include "platform/request_body.hpp"
#include "platform/termination.hpp"
#include "platform/web_context.hpp"
#include "platform/window.hpp"

namespace shell {
namespace {

// The event pages listen for to be asked to save; after_page_saved checks whether any listener for
// it exists before deciding how to proceed.
constexpr const char* kBeforeExitEvent = "shell://before-exit";
// A command body this small is parsed at once: it takes the main loop well under a millisecond.
constexpr std::size_t kParseInPlace = 64 * 1024;
// Where the page sends the pieces of a large command body (see BodyUploads). A command's name is
// sent percent-encoded, so no command's path holds a bare "/" after its first.
constexpr std::string_view kBodyPiecePath = "/.body/piece";
// The most one piece may carry; the page sends 4 MiB.
constexpr std::size_t kMaxBodyPiece = std::size_t{16} << 20;

// Monotonic time, so exit deadlines do not move when the wall clock is changed.
std::int64_t now_ms() { return g_get_monotonic_time() / 1000; }

// The CORS header is added only for the application's origin; answers to any other origin carry
// none.
SchemeResponse json_response(int status, std::string json, const std::string& origin) {
  SchemeResponse r{status, "application/json", std::vector<std::uint8_t>(json.begin(), json.end()), {}};
  if (origin == kAppOrigin) r.headers["Access-Control-Allow-Origin"] = kAppOrigin;
  return r;
}

// Adapts a scheme reply to a Responder: the callback's ok flag picks status 200 or 400, and the
// JSON text is the body either way.
Responder answering(SchemeReply reply, const std::string& origin) {
  return Responder([reply = std::move(reply), origin](bool ok, std::string json) {
    reply(json_response(ok ? 200 : 400, std::move(json), origin));
  });
}

// A header holding a whole number; nullopt when it is missing or holds anything else.
std::optional<std::uint64_t> number_header(const std::map<std::string, std::string>& headers, const std::string& name) {
  const auto at = headers.find(name);
  if (at == headers.end()) return std::nullopt;
  const std::string& text = at->second;
  std::uint64_t value = 0;
  // from_chars into an unsigned value rejects signs and overflow, and the end check rejects
  // trailing text: "4194304" gives 4194304, while "", " 5" and "12abc" give nullopt.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

WebKitUserContentManager* user_scripts(const std::vector<PageScript>& scripts) {
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  for (const auto& script : scripts) {
    // Each script runs at document start, in every frame or only the top one as it asks; the
    // manager takes its own reference, so the local one is dropped right after adding it.
    WebKitUserScript* user_script = webkit_user_script_new(
        script.source.c_str(),
        script.all_frames ? WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES : WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(manager, user_script);
    webkit_user_script_unref(user_script);
  }
  return manager;
}

}  // namespace

App::App(AppManifest manifest, std::vector<std::unique_ptr<Plugin>> plugins, CommandHandler commands,
         SetupHandler setup, std::vector<PageScript> page_scripts)
    : manifest_(std::move(manifest)),
      plugins_(std::move(plugins)),
      commands_(std::move(commands)),
      setup_(std::move(setup)),
      page_scripts_(std::move(page_scripts)) {}

App::~App() = default;

// Each plugin receives the manifest block named after it, or a null JSON value when the manifest
// has none.
void App::initialize_plugins() {
  for (const auto& plugin : plugins_) {
    const auto& blocks = manifest_.plugins;
    auto block = blocks.find(std::string(plugin->name()));
    plugin->initialize(*this, block == blocks.end() ? nlohmann::json() : *block);
  }
}

int App::run() {
  follow_desktop_color_scheme();
  // The web context must exist before any window, since each window is created on it.
  web_context_ = std::make_unique<WebContext>(
      manifest_.identifier,
      [this](SchemeRequest request, SchemeReply reply) { serve_asset_request(std::move(request), std::move(reply)); },
      [this](SchemeRequest request, SchemeReply reply) { serve_command_request(std::move(request), std::move(reply)); });

  for (const auto& settings : manifest_.windows)
    if (settings.create) create_window(settings);

  // Setup runs after the windows exist but before any page is loaded; an error ends run with 1
  // without entering the main loop.
  if (setup_) {
    if (auto error = setup_(*this)) {
      g_printerr("Failed to setup app: %s\n", error->c_str());
      return 1;
    }
  }
  // Asked from outside to end: as when the window is closed, the page saves first; asked again
  // while the page waits for the writer's answer about text it could not store, it ends.
  watch_termination_requests([this] {
    // Closing each window goes through on_close_requested, so an outside request to end also lets
    // the page save first.
    for (const auto& window : windows_) window->close();
  });
  for (const auto& window : windows_) {
    const auto& settings = *std::find_if(manifest_.windows.begin(), manifest_.windows.end(),
                                         [&](const WindowSettings& s) { return s.label == window->label(); });
    window->load(std::string(kAppOrigin) + "/" + settings.url);
  }
  gtk_main();
  return exit_code_;
}

void App::exit(int code) {
  // The code is returned by run once gtk_main has returned.
  exit_code_ = code;
  gtk_main_quit();
}

void App::create_window(const WindowSettings& settings) {
  // Injected in this order: the bridge, the drag script, the application's page scripts, then each
  // plugin's.
  std::vector<PageScript> scripts{{std::string(embedded::bridge_js)}, {std::string(embedded::drag_js)}};
  scripts.insert(scripts.end(), page_scripts_.begin(), page_scripts_.end());
  for (const auto& plugin : plugins_)
    for (auto& script : plugin->page_scripts()) scripts.push_back(std::move(script));

  WebKitUserContentManager* manager = user_scripts(scripts);
  auto window = std::make_unique<Window>(settings, web_context_->get(), manager, manifest_.default_window_icon);
  g_object_unref(manager);

  Window& w = *window;
  w.keep_top_frame_on(kAppOrigin);
  // The Window is owned through unique_ptr, so the reference captured here stays valid when
  // windows_ grows.
  w.on_page_committed = [this, &w] {
    // A new page holds none of the text the last one could not store.
    exit_handshake_.unsaved_text(false);
    // A new page drops this window's unfinished uploads and listeners, so callback ids of the old
    // page are never called into the new one.
    body_uploads_.drop(w.label());
    std::erase_if(page_listeners_, [&](const PageListener& l) { return l.window_label == w.label(); });
    for (const auto& plugin : plugins_) plugin->on_page_load(*this, w);
  };
  w.on_resized = [this] { emit("shell://resize", nullptr); };
  w.on_destroyed = [this] { exit(0); };
  // A false return lets the close go ahead. The first request starts the save step and is held;
  // once that step runs it sets window_close_saved_ and closes again, and that request passes.
  // When the handshake goes at once, the flag is already set on return, so the first request
  // itself is let through.
  w.on_close_requested = [this, &w] {
    if (window_close_saved_) return false;
    after_page_saved("close", [this, &w] {
      window_close_saved_ = true;
      w.close();
    });
    return !window_close_saved_;
  };
  windows_.push_back(std::move(window));
  for (const auto& plugin : plugins_) plugin->on_window_created(*this, w);
  attach_test_driver(*this, w);
}

void App::after_page_saved(std::string reason, std::function<void()> then) {
  bool listening = std::any_of(page_listeners_.begin(), page_listeners_.end(),
                               [](const PageListener& l) { return l.event == kBeforeExitEvent; });
  // Without a before-exit listener the page cannot be asked, and the handshake decides from that.
  auto step = exit_handshake_.request(now_ms(), listening);
  if (step == ExitHandshake::Step::AskPage) {
    // The continuation waits until the page answers or the deadline passes; each window's event
    // carries the reason and that window's key presses.
    after_save_ = std::move(then);
    arm_exit_timer();
    emit_per_window(kBeforeExitEvent, [&](const Window& w) -> nlohmann::json {
      return {{"reason", reason}, {"keys", w.key_presses()}};
    });
    return;
  }
  take_exit_step(step, std::move(then));
}

void App::take_exit_step(ExitHandshake::Step step, std::function<void()> then) {
  using Step = ExitHandshake::Step;
  // Re-armed on every step because each one may move or clear the deadline.
  arm_exit_timer();
  switch (step) {
    case Step::Wait:
    case Step::AskPage:
      return;
    case Step::Stay:
      after_save_ = nullptr;
      return;
    case Step::GoUnanswered:
      g_printerr("The page did not answer the request to save in time; ending without it\n");
      break;
    case Step::GoUnsaved:
      g_printerr("Closing although the page could not store everything the writer wrote\n");
      break;
    case Step::Go:
      break;
  }
  // A continuation passed in replaces the stored one; a timer tick passes none, so GoUnanswered
  // then runs the stored close or restart. Stay drops the stored one, so a later Go runs nothing
  // until a new request.
  auto pending = std::exchange(after_save_, nullptr);
  if (then) pending = std::move(then);
  if (pending) pending();
}

void App::arm_exit_timer() {
  // At most one exit timer exists; without a deadline none is set, and a deadline already past
  // fires on the next loop iteration.
  if (exit_timer_) g_source_remove(std::exchange(exit_timer_, 0));
  auto deadline = exit_handshake_.deadline();
  if (!deadline) return;
  exit_timer_ = g_timeout_add(
      static_cast<guint>(std::max<std::int64_t>(0, *deadline - now_ms())),
      [](gpointer data) -> gboolean {
        auto* self = static_cast<App*>(data);
        // Cleared before stepping, so the arm_exit_timer inside take_exit_step does not remove the
        // source being dispatched; G_SOURCE_REMOVE ends that source.
        self->exit_timer_ = 0;
        self->take_exit_step(self->exit_handshake_.tick(now_ms()));
        return G_SOURCE_REMOVE;
      },
      this);
}

// The sum over all windows, handed to the handshake when the page holds or cancels an exit.
std::uint64_t App::writer_inputs() const {
  std::uint64_t inputs = 0;
  for (const auto& window : windows_) inputs += window->writer_inputs();
  return inputs;
}

void App::page_still_saving() {
  exit_handshake_.still_working(now_ms());
  arm_exit_timer();
}

void App::page_holds_unsaved_text(bool unsaved) {
  exit_handshake_.unsaved_text(unsaved);
  arm_exit_timer();
}

void App::page_saved() { take_exit_step(exit_handshake_.ready()); }

void App::page_holds_exit() {
  exit_handshake_.held(writer_inputs());
  arm_exit_timer();
}

void App::page_cancelled_exit() { take_exit_step(exit_handshake_.cancelled(writer_inputs())); }

void App::restart() {
  after_page_saved("restart", [this] {
    for (const auto& plugin : plugins_) plugin->before_process_replaced(*this);
    replace_process();
    // Reached only when replace_process returns, that is when replacing the process failed.
    fatal("failed to restart " + runtime_executable());
  });
}

// Linear lookups that return nullptr when nothing matches.
Window* App::window(std::string_view label) const {
  for (const auto& w : windows_)
    if (w->label() == label) return w.get();
  return nullptr;
}

Window* App::window_for(const WebKitWebView* view) const {
  for (const auto& w : windows_)
    if (w->web_view() == view) return w.get();
  return nullptr;
}

Plugin* App::plugin(std::string_view name) const {
  for (const auto& p : plugins_)
    if (p->name() == name) return p.get();
  return nullptr;
}

// No asset table, or no entry for the path or the page, answers 404 with an empty body.
void App::serve_asset_request(SchemeRequest request, SchemeReply reply) const {
  auto asset = manifest_.assets ? serve_asset(*manifest_.assets, request.path) : std::nullopt;
  if (!asset) {
    reply(SchemeResponse{404, "text/plain", {}, {}});
    return;
  }
  reply(SchemeResponse{200, std::move(asset->content_type), std::move(asset->bytes), {}});
}

void App::serve_command_request(SchemeRequest request, SchemeReply reply) {
  // A request without an origin header gets an empty origin, which never equals the application's,
  // so it is refused below.
  const std::string origin = request.headers.count("origin") ? request.headers["origin"] : "";
  // The preflight answers 204 to every origin, but grants POST and the requested headers only to
  // the application's own origin.
  if (request.method == "OPTIONS") {
    SchemeResponse preflight{204, "", {}, {}};
    if (origin == kAppOrigin) {
      preflight.headers = {{"Access-Control-Allow-Origin", kAppOrigin},
                           {"Access-Control-Allow-Methods", "POST"},
                           {"Access-Control-Allow-Headers", request.headers["access-control-request-headers"]}};
    }
    reply(std::move(preflight));
    return;
  }

  std::string path = request.path;
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  // Example: "/plugin%3Aapp%7Cversion" becomes "plugin:app|version".
  const std::string command = percent_decode(path);
  // Only the application's own pages, in one of its windows, may reach the host, and their bridge
  // sends every body as JSON or as bytes. Anything else is refused before its body is taken: asked
  // for the body of a Blob or a file, WebKit ends the program, and the headers are all there is to
  // tell such a body by (a Blob typed as JSON or bytes still gets through, but only from the
  // application's own pages, whose bridge sends none).
  const std::string type = request.headers.count("content-type") ? request.headers["content-type"] : "";
  const bool json = type.starts_with("application/json");
  Window* window = window_for(request.web_view);
  if (!window || origin != kAppOrigin)
    return answering(std::move(reply), origin).reject("Command " + command + " not allowed by ACL");
  if (!json && type != "application/octet-stream")
    return answering(std::move(reply), origin).reject("the body of command " + command + " is neither JSON nor bytes");

  // Compared before decoding, against the literal piece path.
  if (request.path == kBodyPiecePath) return take_body_piece(std::move(request), *window, answering(std::move(reply), origin));

  auto invoke = std::make_shared<Invoke>(Invoke{command, "", nlohmann::json::object(), {}, {}, answering(std::move(reply), origin)});
  const std::string length = request.headers.count("content-length") ? request.headers["content-length"] : "";
  // A body sent in pieces is already here: the request names its upload instead of carrying it.
  const bool uploaded = request.headers.count("x-body-upload");
  // A header that is present but not a whole number sets uploaded while leaving upload empty, and
  // the command is refused below as not having come in whole.
  const auto upload = number_header(request.headers, "x-body-upload");
  invoke->headers = std::move(request.headers);
  // Commands are handled in the order the page sent them, however long each body takes to come in.
  const auto turn = command_order_.take();
  auto handle = [this, invoke, view = request.web_view, local = origin == kAppOrigin] {
    // The window is looked up again when the command's turn comes, since it may be gone by then;
    // dispatch refuses a missing window.
    Window* window = window_for(view);
    invoke->window_label = window ? window->label() : "";
    dispatch(*invoke, window, local);
  };
  auto refuse = [this, turn, invoke](std::string message) {
    command_order_.ready(turn, [invoke, message] { invoke->responder.reject(message); });
  };
  auto with_args = [invoke, handle, refuse, this, turn](nlohmann::json args) {
    if (args.is_discarded()) return refuse("invalid JSON arguments for command " + invoke->command);
    invoke->args = std::move(args);
    command_order_.ready(turn, handle);
  };
  auto read = [this, turn, invoke, json, handle, refuse, with_args](RequestBody body) mutable {
    if (body.too_large)
      return refuse("the body of command " + invoke->command + " is larger than the " +
                    std::to_string(kMaxRequestBody >> 20) + " MiB a command may carry");
    if (!json) {
      invoke->body = std::move(body.bytes);
      return command_order_.ready(turn, handle);
    }
    const auto parse = [](const std::vector<std::uint8_t>& bytes) {
      return nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    };
    // Example: a body of 65536 bytes is parsed here on the main loop, one of 65537 bytes on its
    // own thread.
    if (body.bytes.size() <= kParseInPlace) return with_args(parse(body.bytes));
    // A large body is parsed (and let go of) on a thread of its own, so the window keeps answering.
    std::thread([parse, with_args = std::move(with_args), bytes = std::move(body.bytes)]() mutable {
      auto args = parse(bytes);
      bytes = {};
      // Only the parse runs on the thread; with_args goes back to the main thread because it
      // touches command_order_ and the App, and the bytes are freed on the thread before that.
      on_main_thread([with_args = std::move(with_args), args = std::move(args)]() mutable { with_args(std::move(args)); });
    }).detach();
  };
  if (uploaded) {
    auto body = upload ? body_uploads_.take(window->label(), *upload) : std::nullopt;
    if (!body) return refuse("the body of command " + invoke->command + " did not come in whole");
    read(RequestBody{std::move(*body)});
  } else if (auto body = request.take_body()) {
    read_request_body(body.get(), length, kMaxRequestBody, read);
  } else {
    // A request without a body reads as empty bytes; for a JSON command those do not parse and the
    // command is refused as having invalid JSON arguments.
    read(RequestBody{});
  }
}

void App::take_body_piece(SchemeRequest request, const Window& window, Responder responder) {
  const auto id = number_header(request.headers, "x-body-upload");
  const auto offset = number_header(request.headers, "x-body-offset");
  const auto length = number_header(request.headers, "x-body-length");
  // The body is taken only when the upload, offset and length headers all hold whole numbers.
  const auto body = id && offset && length ? request.take_body() : nullptr;
  if (!body) return responder.reject("a body piece needs its upload, offset and length");
  read_request_body(body.get(), request.headers["content-length"], kMaxBodyPiece,
                    [this, label = window.label(), id, offset, length, responder](RequestBody piece) {
                      if (piece.too_large) return responder.reject("a body piece is larger than it may be");
                      // The piece is stored under this window's label and upload id, with the
                      // whole body limited to kMaxRequestBody; the command that names the upload
                      // takes it later.
                      auto refusal = body_uploads_.add(label, *id, *offset, *length, piece.bytes, kMaxRequestBody);
                      if (refusal) return responder.reject(*refusal);
                      responder.resolve(nullptr);
                    });
}

void App::dispatch(Invoke& invoke, Window* window, bool local) {
  const std::string& command = invoke.command;
  // Only the application's own pages may reach the host; a frame showing another origin
  // (a web page inside the app) gets nothing, not even the application's own commands.
  if (!window || !local) {
    invoke.responder.reject("Command " + command + " not allowed by ACL");
    return;
  }
  // Commands without the "plugin:" prefix go to the application's own handler without consulting
  // the permission table.
  if (!command.starts_with("plugin:")) {
    if (!commands_ || !commands_(invoke)) invoke.responder.reject("command " + command + " not found");
    return;
  }
  if (auto refusal = check_permission(manifest_.permissions, command, Caller{window->label(), local})) {
    invoke.responder.reject(*refusal);
    return;
  }
  if (auto error = argument_error(command, invoke.args)) {
    invoke.responder.reject(*error);
    return;
  }
  std::string_view key(command);
  key.remove_prefix(std::string_view("plugin:").size());
  // Example: "plugin:window|close" gives plugin "window" and name "close"; without a bar the name
  // is empty.
  auto bar = key.find('|');
  std::string_view plugin_name = key.substr(0, bar);
  std::string_view name = bar == std::string_view::npos ? std::string_view() : key.substr(bar + 1);

  // A command that fails unexpectedly answers with its failure; it never ends the program.
  try {
    // Core commands are tried before the plugin of that name.
    bool handled = handle_core_command(*this, *window, plugin_name, name, invoke);
    if (!handled) {
      if (Plugin* plugin = this->plugin(plugin_name)) handled = plugin->handle_command(*this, *window, name, invoke);
    }
    if (!handled) invoke.responder.reject("command " + command + " not found");
  } catch (const std::exception& e) {
    invoke.responder.reject("command " + command + " failed: " + e.what());
  }
}

void App::run_callback(Window& window, std::uint64_t callback_id, const nlohmann::json& payload) {
  // Dumped with replacement, so invalid UTF-8 in a string becomes a replacement character instead
  // of throwing.
  window.evaluate_script("window.__SHELL_INTERNALS__.runCallback(" + std::to_string(callback_id) + "," +
                         payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ")");
}

void App::emit(const std::string& event, const nlohmann::json& payload) {
  emit_per_window(event, [&](const Window&) { return payload; });
}

void App::emit_per_window(const std::string& event, const std::function<nlohmann::json(const Window&)>& payload_for) {
  // The payload is built per listener, for that listener's window; a listener whose window is gone
  // is skipped.
  for (const auto& listener : page_listeners_) {
    if (listener.event != event) continue;
    if (Window* w = window(listener.window_label))
      run_callback(*w, listener.handler, {{"event", event}, {"id", listener.id}, {"payload", payload_for(*w)}});
  }
}

std::uint64_t App::listen(Window& window, std::string event, std::uint64_t handler) {
  // Ids only grow, and the returned id is the one stored.
  page_listeners_.push_back({next_listener_id_, std::move(event), window.label(), handler});
  return next_listener_id_++;
}

void App::unlisten(std::string_view event, std::uint64_t listener_id) {
  // Both the id and the event must match for a listener to be removed.
  std::erase_if(page_listeners_, [&](const PageListener& l) { return l.id == listener_id && l.event == event; });
}

void App::listen_window_event(std::string label, std::string event, WindowEventHandler handler) {
  window_listeners_.push_back({std::move(label), std::move(event), std::move(handler)});
}

void App::emit_window_event(Window& window, std::string_view event) {
  // Host-side listeners, matched by window label and event name, as opposed to the pages'
  // listeners in page_listeners_.
  for (const auto& listener : window_listeners_)
    if (listener.label == window.label() && listener.event == event) listener.handler(window);
}

}  // namespace shell
