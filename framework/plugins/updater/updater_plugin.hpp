#pragma once
#include <memory>

#include "core/plugin.hpp"

namespace shell {

// Checks for, downloads and installs signed updates.
//
// "check" fetches the update manifest from the first configured endpoint and, when it names
// a newer version, keeps it under a resource id for "download_and_install", which downloads
// the package (reporting progress on a page channel), verifies its minisign signature in
// memory, puts it in place of the running program and restarts. Network and disk work runs
// on worker threads; the page and the App are touched only from the main thread.
class UpdaterPlugin : public Plugin {
 public:
  UpdaterPlugin();
  ~UpdaterPlugin() override;

  std::string_view name() const override { return "updater"; }
  void initialize(App& app, const nlohmann::json& config) override;
  bool handle_command(App& app, Window& window, std::string_view command, Invoke& invoke) override;

 private:
  struct State;
  void check(Invoke& invoke);
  void download_and_install(Invoke& invoke);

  // Shared with the callbacks that workers post back, which find it gone once the plugin is.
  std::shared_ptr<State> state_;
};

}  // namespace shell
