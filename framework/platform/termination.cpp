/*
 * Routes SIGTERM and SIGHUP through GLib's main-loop signal sources to one stored callback, so the
 * request runs on the main loop.
 */
#include "platform/termination.hpp"

#include <glib-unix.h>

#include <csignal>
#include <utility>

namespace shell {
namespace {

std::function<void()> g_request;

gboolean on_signal(gpointer) {
  if (g_request) g_request();
  // Keeping the source means each later signal calls the callback again.
  return G_SOURCE_CONTINUE;
}

}  // namespace

void watch_termination_requests(std::function<void()> request) {
  g_request = std::move(request);
  g_unix_signal_add(SIGTERM, on_signal, nullptr);
  g_unix_signal_add(SIGHUP, on_signal, nullptr);
}

}  // namespace shell
