/*
 * Hands a heap copy of fn to GLib, which calls it once on the default main context and then runs
 * the deleter that frees the copy.
 */
#include "core/main_thread.hpp"

#include <glib.h>

namespace shell {

void on_main_thread(std::function<void()> fn) {
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(fn)), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace shell
