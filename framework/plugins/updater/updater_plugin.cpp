/*
 * Implements the updater's two page commands. "check" runs the manifest request on a detached
 * thread and posts its outcome back to the main thread, which stores a newer release in
 * State::updates under a fresh resource id. "download_and_install" looks that id up and starts a
 * worker that downloads, verifies the signature and trusted-comment version, and replaces the
 * executable. The worker reports through a Download object that batches events for the main
 * thread, which forwards them on the page's channel and finally resolves or rejects the command.
 * Main-thread callbacks hold only a weak pointer to State and do nothing once the plugin is gone.
 */
#include "plugins/updater/updater_plugin.hpp"

#include <glib.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "core/app.hpp"
#include "core/channel.hpp"
#include "core/main_thread.hpp"
#include "core/runtime.hpp"
#include "plugins/updater/http_get.hpp"
#include "plugins/updater/install.hpp"
#include "plugins/updater/minisign.hpp"
#include "plugins/updater/update_manifest.hpp"

namespace shell {

using namespace updater;

namespace {

constexpr long kCheckTimeoutS = 60;
// 1 MiB cap on the manifest body.
constexpr std::uint64_t kMaxManifestBytes = 1 << 20;
// The package is verified in memory before anything touches the disk.
constexpr std::uint64_t kMaxPackageBytes = std::uint64_t{512} << 20;
// A package download may take a minute plus its size at this rate, then it fails: a server
// that drips bytes cannot keep it going for ever.
constexpr long kDownloadAllowanceS = 60;
// 32 KiB per second.
constexpr std::uint64_t kMinDownloadBytesPerS = 32 * 1024;

// Each failure also goes back to the page as a rejection; this copy goes to stderr.
void log_failure(const std::string& what) { std::fprintf(stderr, "updater: %s\n", what.c_str()); }

}  // namespace

struct UpdaterPlugin::State {
  App* app = nullptr;
  std::vector<std::string> endpoints;
  std::optional<MinisignKey> key;
  // Preset in initialize, so a missing pubkey and a malformed one each report their own text.
  std::string key_error;  // why there is no key
  bool allow_insecure = false;
  // Read with the rest of the block; there is no installer program to run on this platform.
  std::string install_mode;

  // Filled only on the main thread by check's callback. An entry is erased only after a successful
  // install, so a failed download can be retried with the same rid.
  std::map<std::uint64_t, UpdateManifest> updates;  // by resource id
  // Starts at 1, so no update is ever given rid 0. It is incremented only on the main thread.
  std::uint64_t next_rid = 1;
  // True from the start of a download worker until its Failed or Installed event arrives. It
  // allows one install at a time.
  bool installing = false;

  // For example, "<identifier>/1.2.0", built from the running program's own manifest.
  std::string user_agent() const {
    return app->manifest().identifier + "/" + app->manifest().package.version.to_string();
  }
};

namespace {

// One download: the worker queues what happens, the main thread forwards it to the page in
// order, merging the progress of chunks that arrived in between.
struct Download : std::enable_shared_from_this<Download> {
  enum class Kind { Started, Progress, Finished, Failed, Installed };
  struct Event {
    Kind kind;
    std::optional<std::uint64_t> content_length = std::nullopt;
    std::uint64_t chunk_length = 0;
    std::string error = {};
  };

  // Main thread only.
  std::function<void(std::vector<Event>)> deliver;

  // Any thread.
  void push(Event event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    // Only the first push after a drain posts a task. Later pushes just append and are picked up
    // by the task already queued, so events are delivered in order and in batches.
    if (std::exchange(drain_posted_, true)) return;
    // The posted task holds a shared pointer, so the Download lives until its queue is delivered,
    // even after the worker thread ends. Download must therefore be owned by a shared_ptr before
    // push is called.
    on_main_thread([self = shared_from_this()] { self->deliver(self->take()); });
  }

 private:
  std::vector<Event> take() {
    std::lock_guard lock(mutex_);
    // The flag is cleared under the same lock that empties the queue, so a push arriving just
    // after this posts a new task rather than being stranded.
    drain_posted_ = false;
    return std::exchange(events_, {});
  }

  std::mutex mutex_;
  std::vector<Event> events_;
  bool drain_posted_ = false;
};

nlohmann::json update_metadata(std::uint64_t rid, const Version& current, const UpdateManifest& update) {
  return {{"rid", rid},
          {"currentVersion", current.to_string()},
          {"version", update.version_text},
          {"date", update.pub_date ? nlohmann::json(*update.pub_date) : nlohmann::json(nullptr)},
          {"body", update.notes ? nlohmann::json(*update.notes) : nlohmann::json(nullptr)},
          {"rawJson", update.raw}};
}

}  // namespace

// State is created here, before initialize, so the callbacks of both commands can always take a
// weak pointer to it.
UpdaterPlugin::UpdaterPlugin() : state_(std::make_shared<State>()) {}

UpdaterPlugin::~UpdaterPlugin() = default;

void UpdaterPlugin::initialize(App& app, const nlohmann::json& config) {
  State& s = *state_;
  s.app = &app;
  s.key_error = "the updater has no public key";
  try {
    // Called once, here on the main thread, before any worker can issue a request.
    http_init();  // libcurl's set-up is not safe to race with the first worker
  } catch (const UpdateError& e) {
    log_failure(e.what());  // every request will fail with the same text
  }
  // With no config object there are no endpoints and no key, so check rejects.
  if (!config.is_object()) return;

  // Entries that are not strings are skipped silently.
  if (auto it = config.find("endpoints"); it != config.end() && it->is_array())
    for (const auto& endpoint : *it)
      if (endpoint.is_string()) s.endpoints.push_back(endpoint.get<std::string>());
  if (auto it = config.find("pubkey"); it != config.end() && it->is_string()) {
    try {
      s.key = parse_public_key_base64(it->get_ref<const std::string&>());
    } catch (const UpdateError& e) {
      s.key_error = e.what();
      log_failure(e.what());
    }
  }
  if (auto it = config.find("dangerousInsecureTransportProtocol"); it != config.end() && it->is_boolean())
    s.allow_insecure = it->get<bool>();
  if (auto it = config.find("windows"); it != config.end() && it->is_object())
    if (auto mode = it->find("installMode"); mode != it->end() && mode->is_string()) s.install_mode = *mode;
}

bool UpdaterPlugin::handle_command(App&, Window&, std::string_view command, Invoke& invoke) {
  if (command == "check") {
    check(invoke);
    return true;
  }
  if (command == "download_and_install") {
    download_and_install(invoke);
    return true;
  }
  return false;
}

void UpdaterPlugin::check(Invoke& invoke) {
  const State& s = *state_;
  // Only the first endpoint is ever requested.
  if (s.endpoints.empty()) return invoke.responder.reject("no update endpoint is configured");
  // Offering an update that could never be verified would only lead to a failed download.
  if (!s.key) return invoke.responder.reject(s.key_error);

  const std::string url = fill_endpoint(s.endpoints.front(), update_target(), update_arch());
  const Version current = s.app->manifest().package.version;
  HttpGetOptions options{.allow_insecure = s.allow_insecure,
                         .total_timeout_s = kCheckTimeoutS,
                         .max_bytes = kMaxManifestBytes,
                         .user_agent = s.user_agent(),
                         .accept = "application/json"};

  // Everything the worker needs is copied into it, so it never reads State from its own thread.
  auto worker = [weak = std::weak_ptr(state_), url, current, options, responder = invoke.responder] {
    // Nothing: no newer version; a manifest: an update; a text: the failure.
    std::variant<std::monostate, UpdateManifest, std::string> outcome;
    try {
      HttpResponse response = http_get(url, options);
      if (response.status == 200) {
        UpdateManifest update = parse_manifest(
            std::string_view(reinterpret_cast<const char*>(response.body.data()), response.body.size()));
        check_transport(update.url, options.allow_insecure);
        // A well-formed manifest that is not newer than the running version leaves the outcome
        // empty, the same as a 204 answer.
        if (update.version > current) outcome = std::move(update);
      } else if (response.status != 204) {
        outcome = "the update server answered HTTP " + std::to_string(response.status);
      }
    } catch (const std::exception& e) {
      outcome = std::string(e.what());
    }

    // Runs on the main thread. If the plugin has been destroyed by then, the outcome is dropped
    // and the command is never answered.
    on_main_thread([weak, outcome = std::move(outcome), current, responder]() mutable {
      auto state = weak.lock();
      if (!state) return;
      if (auto* error = std::get_if<std::string>(&outcome)) {
        log_failure(*error);
        return responder.reject(*error);
      }
      auto* update = std::get_if<UpdateManifest>(&outcome);
      if (!update) return responder.resolve(nullptr);
      // The rid is allocated here on the main thread rather than in the worker, so next_rid and
      // updates need no lock.
      const std::uint64_t rid = state->next_rid++;
      auto metadata = update_metadata(rid, current, *update);
      state->updates.emplace(rid, std::move(*update));
      responder.resolve(metadata);
    });
  };
  try {
    std::thread(std::move(worker)).detach();
  } catch (const std::system_error& e) {
    invoke.responder.reject(std::string("cannot start the update check: ") + e.what());
  }
}

void UpdaterPlugin::download_and_install(Invoke& invoke) {
  State& s = *state_;
  // The bridge has checked that onEvent is a string and rid a number.
  const auto& args = invoke.args;
  // The channel is checked before the rid, so a bad channel is reported first.
  auto channel = Channel::from_arg(*s.app, invoke.window_label, args["onEvent"]);
  if (!channel) return invoke.responder.reject("download_and_install needs an onEvent channel");
  const auto rid = args["rid"].get<std::uint64_t>();
  auto found = s.updates.find(rid);
  if (found == s.updates.end()) return invoke.responder.reject("no update with rid " + std::to_string(rid));
  if (!s.key) return invoke.responder.reject(s.key_error);
  if (s.installing) return invoke.responder.reject("an update is already being installed");

  auto download = std::make_shared<Download>();
  // Runs on the main thread for each batch of queued events. Runs of Progress events are merged
  // into one chunkLength. For example, a batch of Progress 100, Progress 200 and Finished sends
  // Progress 300 and then Finished.
  download->deliver = [weak = std::weak_ptr(state_), channel = *channel, responder = invoke.responder,
                       rid = found->first](std::vector<Download::Event> events) mutable {
    auto state = weak.lock();
    if (!state) return;
    std::uint64_t progress = 0;
    auto flush_progress = [&] {
      if (progress) channel.send({{"event", "Progress"}, {"data", {{"chunkLength", std::exchange(progress, 0)}}}});
    };
    for (auto& event : events) {
      if (event.kind == Download::Kind::Progress) {
        progress += event.chunk_length;
        continue;
      }
      flush_progress();
      switch (event.kind) {
        case Download::Kind::Started:
          channel.send({{"event", "Started"},
                        {"data", {{"contentLength", event.content_length ? nlohmann::json(*event.content_length)
                                                                         : nlohmann::json(nullptr)}}}});
          break;
        case Download::Kind::Finished:
          channel.send({{"event", "Finished"}});
          break;
        case Download::Kind::Failed:
          channel.end();
          // Clearing the flag lets the page start another download, possibly of the same rid,
          // which stays stored.
          state->installing = false;
          log_failure(event.error);
          responder.reject(event.error);
          break;
        case Download::Kind::Installed:
          channel.end();
          state->installing = false;
          state->updates.erase(rid);
          responder.resolve(nullptr);
          // The program at our path is now the new one: let the page save, then run it.
          state->app->restart();
          break;
        case Download::Kind::Progress:
          break;
      }
    }
    // Flushes progress left over at the end of a batch that had no later event.
    flush_progress();
  };

  const UpdateManifest& update = found->second;
  HttpGetOptions options{.allow_insecure = s.allow_insecure,
                         .total_timeout_s = kDownloadAllowanceS,
                         .min_bytes_per_s = kMinDownloadBytesPerS,
                         .max_bytes = kMaxPackageBytes,
                         .user_agent = s.user_agent()};
  options.on_start = [download](std::optional<std::uint64_t> length) {
    download->push({Download::Kind::Started, length});
  };
  options.on_chunk = [download](std::size_t length) {
    download->push({Download::Kind::Progress, std::nullopt, length});
  };

  // The key and the executable path are captured on the main thread, so the worker never reads
  // State.
  auto worker = [download, options, url = update.url, signature = update.signature, version = update.version,
                 key = *s.key, executable = runtime_executable()] {
    try {
      HttpResponse response = http_get(url, options);
      if (response.status != 200)
        throw UpdateError("the update package request answered HTTP " + std::to_string(response.status));
      // Finished means the bytes have arrived, not that they are verified. Verification and
      // replacement follow, and either can still end in Failed.
      download->push({Download::Kind::Finished});
      // verify throws unless the package is signed by the key and returns the trusted comment.
      // check_signed_version then throws unless the comment's last word is the manifest's version.
      // Only after both does the executable get replaced.
      check_signed_version(verify(key, signature, response.body), version);
      replace_executable(executable, response.body);
      download->push({Download::Kind::Installed});
    } catch (const std::exception& e) {
      download->push({Download::Kind::Failed, std::nullopt, 0, e.what()});
    }
  };
  try {
    std::thread(std::move(worker)).detach();
    // Set only once the thread has started, so a failed start leaves no install marked as running.
    s.installing = true;
  } catch (const std::system_error& e) {
    invoke.responder.reject(std::string("cannot start the update download: ") + e.what());
  }
}

}  // namespace shell
