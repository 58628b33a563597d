#pragma once
#include <functional>
#include <memory>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "core/manifest.hpp"
#include "platform/srcdoc_guard.hpp"

namespace shell {

// One native window holding one web view (GTK 3 + WebKitGTK).
class Window {
 public:
  Window(const WindowSettings& settings, WebKitWebContext* context, WebKitUserContentManager* scripts,
         const RgbaImage& icon);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& label() const { return label_; }
  WebKitWebView* web_view() const { return view_; }
  GtkWindow* gtk_window() const { return window_; }

  // Loads `uri` into the top frame; it is also where the window goes back to when a page of
  // another origin has replaced its own.
  void load(const std::string& uri);
  // The top frame never leaves this origin: a link, a script or a dropped file that would
  // replace the page is stopped before it loads. Frames inside the page are not affected, except
  // that no frame may navigate to an about: address other than about:srcdoc.
  void keep_top_frame_on(std::string origin);
  // Runs a script in the top frame's page world, fire and forget.
  void evaluate_script(const std::string& script);

  void set_background_color(double r, double g, double b, double a);
  void set_decorations(bool on);
  void minimize();
  void toggle_maximize();
  bool is_maximized() const;
  void set_focus();
  void close();
  // Starts moving the window with the pointer press that the page is handling now.
  void start_dragging();
  // Key presses the display has delivered to this window since its page was committed. The web
  // view hands them to the page one at a time, so the page may not have seen the last ones yet.
  unsigned long key_presses() const { return key_presses_; }
  // Key and button presses the display has delivered to this window since it was created: what
  // only the writer, never a page, can cause.
  unsigned long writer_inputs() const { return writer_inputs_; }

  // Called when a new page has been committed to the web view (before its scripts run).
  std::function<void()> on_page_committed;
  // Called when the page has finished loading.
  std::function<void()> on_page_loaded;
  // Called after the window's size or maximized state changed.
  std::function<void()> on_resized;
  // Called when the window is asked to close (its close button, the desktop, close());
  // returning true keeps it open for now.
  std::function<bool()> on_close_requested;
  // Called once the window is gone.
  std::function<void()> on_destroyed;

 private:
  static gboolean on_button_press(GtkWidget*, GdkEventButton* event, Window* self);
  static void count_writer_input(GdkEvent* event, gpointer);
  // Whether `uri`, the top frame's address, is on the allowed origin; when it is not, the load
  // is stopped (and, once `committed`, the start page loaded again).
  bool keep_top_frame(const char* uri, bool committed);
  static gboolean on_draw_background(GtkWidget* widget, cairo_t* cr, Window* self);
  void apply_decorations(bool on);
  bool desktop_shows_client_shadows() const;

  std::string label_;
  std::string top_frame_origin_;
  std::string start_uri_;
  std::unique_ptr<SrcdocGuard> srcdoc_guard_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  bool shadow_ = false;
  GdkRGBA background_{1, 1, 1, 0};
  struct Press {
    int button = 0;
    int x_root = 0, y_root = 0;
    guint32 time = 0;
  } last_press_;
  int last_width_ = 0, last_height_ = 0;
  bool last_maximized_ = false;
  unsigned long key_presses_ = 0;
  unsigned long writer_inputs_ = 0;
};

}  // namespace shell
