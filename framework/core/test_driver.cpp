/*
 * Runs the test line protocol. A GLib watch on standard input reads each line, and handle_line
 * parses it and dispatches it to WebKit or GTK. Every answer goes to standard output through
 * print, prefixed with "@@driver". Asynchronous requests carry their id in a heap object that the
 * completion callback takes back with unique_ptr. attach_test_driver also installs the test input
 * method and chains onto the window's page-loaded callback.
 */
#include "core/test_driver.hpp"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "core/test_input_method.hpp"
#include "platform/window.hpp"

namespace shell {
namespace {

void print(nlohmann::json line) {
  // Flushed after each line so a test reading the pipe sees every answer at once; invalid UTF-8 in
  // strings is replaced rather than thrown.
  std::printf("@@driver %s\n", line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  std::fflush(stdout);
}

struct Reply {
  nlohmann::json id;
};

void on_eval_done(GObject* source, GAsyncResult* result, gpointer data) {
  // Takes back ownership of the Reply allocated in handle_line, so it is freed on the error path
  // and the success path alike.
  std::unique_ptr<Reply> reply(static_cast<Reply*>(data));
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
  if (!value) {
    print({{"id", reply->id}, {"error", error ? error->message : "unknown"}});
    g_clear_error(&error);
    return;
  }
  nlohmann::json out = nullptr;
  // An undefined result, as from a body without a return, is printed as null.
  if (!jsc_value_is_undefined(value)) {
    char* json = jsc_value_to_json(value, 0);
    if (json) out = nlohmann::json::parse(json, nullptr, false);
    g_free(json);
  }
  g_object_unref(value);
  print({{"id", reply->id}, {"result", out}});
}

void on_snapshot_done(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<std::pair<Reply, std::string>> job(static_cast<std::pair<Reply, std::string>*>(data));
  GError* error = nullptr;
  cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
  if (!surface) {
    print({{"id", job->first.id}, {"error", error ? error->message : "unknown"}});
    g_clear_error(&error);
    return;
  }
  cairo_surface_write_to_png(surface, job->second.c_str());
  cairo_surface_destroy(surface);
  // The result echoes the PNG path the request gave.
  print({{"id", job->first.id}, {"result", job->second}});
}

void handle_line(Window& window, const std::string& line) {
  auto request = nlohmann::json::parse(line, nullptr, false);
  // A line that is not a JSON object gets an error with no id, since none can be read from it.
  if (!request.is_object()) return print({{"error", "not a JSON object: " + line}});
  // A missing id becomes null and is echoed back as such.
  const auto id = request.value("id", nlohmann::json());
  if (request.contains("eval")) {
    const std::string body = request["eval"].get<std::string>();
    // The body runs as an async function with no arguments, so a test can await inside it and
    // return a value.
    webkit_web_view_call_async_javascript_function(window.web_view(), body.c_str(), -1, nullptr, nullptr, nullptr,
                                                   nullptr, on_eval_done, new Reply{id});
  } else if (request.contains("screenshot")) {
    webkit_web_view_get_snapshot(window.web_view(), WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE,
                                 nullptr, on_snapshot_done,
                                 new std::pair<Reply, std::string>{Reply{id}, request["screenshot"].get<std::string>()});
  } else if (request.contains("resize")) {
    gtk_window_resize(window.gtk_window(), request["resize"][0].get<int>(), request["resize"][1].get<int>());
    // Answered at once; the answer does not wait for the window to take the new size.
    print({{"id", id}, {"result", nullptr}});
  } else if (request.contains("ime")) {
    WebKitInputMethodContext* ime = webkit_web_view_get_input_method_context(window.web_view());
    const auto& step = request["ime"];
    // A step with both keys runs only the preedit.
    if (step.contains("preedit")) test_input_method_preedit(ime, step["preedit"].get<std::string>());
    else if (step.contains("commit")) test_input_method_commit(ime, step["commit"].get<std::string>());
    else return print({{"id", id}, {"error", "an ime step is {\"preedit\": text} or {\"commit\": text}"}});
    print({{"id", id}, {"result", nullptr}});
  } else if (request.contains("geometry")) {
    int x = 0, y = 0, w = 0, h = 0;
    gtk_window_get_position(window.gtk_window(), &x, &y);
    gtk_window_get_size(window.gtk_window(), &w, &h);
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window.gtk_window()));
    // The X window id is 0 when the window has no GdkWindow yet or is not on X11.
    auto xid = gdk && GDK_IS_X11_WINDOW(gdk) ? static_cast<unsigned long>(gdk_x11_window_get_xid(gdk)) : 0UL;
    print({{"id", id}, {"result", {{"x", x}, {"y", y}, {"width", w}, {"height", h}, {"xid", xid}}}});
  } else {
    print({{"id", id}, {"error", "unknown request"}});
  }
}

}  // namespace

bool test_driver_enabled() {
  const char* flag = std::getenv("SHELL_TEST_DRIVER");
  return flag && std::string(flag) == "1";
}

void attach_test_driver(App&, Window& window) {
  if (!test_driver_enabled()) return;

  WebKitInputMethodContext* ime = test_input_method_new();
  webkit_web_view_set_input_method_context(window.web_view(), ime);
  g_object_unref(ime);

  // Copies the current handler so that whatever ran on page load before still runs, followed by
  // the load event.
  auto previous = window.on_page_loaded;
  window.on_page_loaded = [previous] {
    if (previous) previous();
    print({{"event", "load"}});
  };

  // File descriptor 0 is standard input; the watch calls back on the main loop, where handle_line
  // may touch the window.
  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_add_watch(
      input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP),
      [](GIOChannel* channel, GIOCondition condition, gpointer data) -> gboolean {
        gchar* line = nullptr;
        gsize length = 0;
        GIOStatus status = g_io_channel_read_line(channel, &line, &length, nullptr, nullptr);
        if (status == G_IO_STATUS_NORMAL && line) {
          std::string text(line, length);
          while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
          if (!text.empty()) handle_line(*static_cast<Window*>(data), text);
        }
        g_free(line);
        // The watch is removed at end of file, or on hang-up when no complete line was read; a
        // hang-up with a line still read keeps it for another round.
        return status != G_IO_STATUS_EOF && !(condition & G_IO_HUP && status != G_IO_STATUS_NORMAL);
      },
      &window);
}

}  // namespace shell
