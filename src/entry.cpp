/*
 * Starts the application. process_main hands app_main to the runtime. run then registers the
 * plugins, the command handler and the setup step, adds a page script when test service addresses
 * are given, builds the app manifest on a dedicated thread, builds the App from it and exits the
 * process with the App's result. A manifest build that throws ends the process with code 101. A
 * failed App build or thread creation ends through shell::fatal.
 */
#include <pthread.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

#include "app_manifest.hpp"
#include "core/builder.hpp"
#include "core/runtime.hpp"
#include "host.hpp"
#include "plugins/deep_link.hpp"
#include "plugins/fs.hpp"
#include "plugins/opener/opener_plugin.hpp"
#include "plugins/os.hpp"
#include "plugins/prevent_default/prevent_default_plugin.hpp"
#include "plugins/process.hpp"
#include "plugins/shell/shell_plugin.hpp"
#include "plugins/single_instance.hpp"
#include "plugins/titlebar/titlebar_plugin.hpp"
#include "plugins/updater/updater_plugin.hpp"

namespace app_host {
namespace {

constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;
constexpr const char* kContextThreadName = "create-context";  // at most 15 characters

struct ContextJob {
  app_config::ServiceAddresses services;
  std::optional<shell::AppManifest> manifest;
};

// Every exception is caught here, since one escaping a pthread start routine would end the
// process. An empty manifest tells build_manifest that the build failed.
void* context_thread(void* job) {
  pthread_setname_np(pthread_self(), kContextThreadName);
  try {
    auto* context = static_cast<ContextJob*>(job);
    context->manifest = app_config::build_context(context->services);
  } catch (...) {
    // Reported by run(); the result stays empty.
  }
  return nullptr;
}

// Builds the manifest on a thread of its own with an 8 MiB stack and waits for it.
shell::AppManifest build_manifest(const app_config::ServiceAddresses& services) {
  // A thread of its own is used only to get an 8 MiB stack; the caller waits for it at once.
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kContextThreadStack);
  // The job lives on this stack frame. That is valid only because the thread is joined before the
  // function returns.
  ContextJob job{services, std::nullopt};
  pthread_t thread;
  int error = pthread_create(&thread, &attr, context_thread, &job);
  pthread_attr_destroy(&attr);
  // Destroying the attributes first is valid, because pthread_create has already used them.
  if (error != 0) shell::fatal(std::string("unable to create thread with 8MiB stack: ") + std::strerror(error));
  pthread_join(thread, nullptr);
  // Empty here means build_context threw inside context_thread.
  if (!job.manifest) {
    std::fputs("the generated context panicked during creation\n", stderr);
    shell::exit_process(101);
  }
  return std::move(*job.manifest);
}

}  // namespace

int process_main(int argc, char** argv) { return shell::runtime_start(app_main, argc, argv); }

void app_main() { run(); }

void run() {
  shell::Builder builder;
  builder.plugin(std::make_unique<shell::SingleInstancePlugin>(on_second_instance))
      .plugin(std::make_unique<shell::DeepLinkPlugin>())
      .plugin(std::make_unique<shell::ShellPlugin>())
      .plugin(std::make_unique<shell::OsPlugin>())
      .plugin(std::make_unique<shell::ProcessPlugin>())
      .plugin(std::make_unique<shell::UpdaterPlugin>())
      .plugin(std::make_unique<shell::FsPlugin>())
      .plugin(std::make_unique<shell::OpenerPlugin>(true))
      .plugin(std::make_unique<shell::TitlebarPlugin>())
      .plugin(std::make_unique<shell::PreventDefaultPlugin>(
          shell::PreventDefaultPlugin::kAllGroups,
          shell::PreventDefaultPlugin::WebViewSettings{.browser_accelerator_keys = false,
                                                       .default_context_menus = false,
                                                       .default_script_dialogs = false,
                                                       .general_autofill = true,
                                                       .password_autosave = false}));
  builder.invoke_handler(handle_command);
  builder.setup(on_setup);

  // A test run may point the app at its own service and broker; a malformed value throws, and the
  // start ends with its message.
  const auto test_services = app_config::test_service_addresses();
  // test_service_addresses may throw on a malformed value. That exception is not caught here, so
  // it ends the start with its message.
  if (test_services) builder.page_script(app_config::service_addresses_script(*test_services));

  // Without test addresses, the default ServiceAddresses are used.
  shell::AppManifest manifest = build_manifest(test_services.value_or(app_config::ServiceAddresses{}));

  std::unique_ptr<shell::App> app;
  try {
    app = builder.build(std::move(manifest));
  } catch (const std::exception& e) {
    shell::fatal(std::string("error while running the application: ") + e.what());
  }
  // The App's result becomes the process exit code, so run never returns normally.
  shell::exit_process(app->run());
}

}  // namespace app_host
