#include "platform/window.hpp"

#include <optional>
#include <string_view>
#include <vector>

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

namespace shell {
namespace {

// The windows that count their key presses.
std::vector<Window*> g_windows;

}  // namespace

// Counts key and button presses as the display delivers them, before GTK dispatches them. The web
// view gives a key the page left unhandled back to GTK, which delivers it a second time; only the
// display's delivery is a key press of the writer's.
void Window::count_writer_input(GdkEvent* event, gpointer) {
  if (event->type == GDK_KEY_PRESS || event->type == GDK_BUTTON_PRESS) {
    GdkWindow* toplevel = gdk_window_get_toplevel(event->any.window);
    for (Window* w : g_windows) {
      if (!w->window_ || gtk_widget_get_window(GTK_WIDGET(w->window_)) != toplevel) continue;
      ++w->writer_inputs_;
      if (event->type == GDK_KEY_PRESS) ++w->key_presses_;
    }
  }
  gtk_main_do_event(event);
}

namespace {

// The page an about: address names ("blank", "srcdoc", ...); nullopt for any other address. Such a
// navigation replaces a document without loading anything first.
std::optional<std::string_view> about_page(const char* uri) {
  const char* scheme = uri ? g_uri_peek_scheme(uri) : nullptr;
  if (!scheme || g_strcmp0(scheme, "about") != 0) return std::nullopt;
  const std::string_view rest(uri + sizeof("about:") - 1);
  return rest.substr(0, rest.find_first_of("?#"));
}

}  // namespace

Window::Window(const WindowSettings& s, WebKitWebContext* context, WebKitUserContentManager* scripts,
               const RgbaImage& icon)
    : label_(s.label), shadow_(s.shadow) {
  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(window_, s.title.c_str());
  gtk_window_set_default_size(window_, s.width, s.height);
  gtk_window_set_resizable(window_, s.resizable);
  apply_decorations(s.decorations);
  gtk_window_set_keep_above(window_, s.always_on_top);
  gtk_window_set_skip_taskbar_hint(window_, s.skip_taskbar);
  gtk_window_set_accept_focus(window_, s.focus);
  if (s.center) gtk_window_set_position(window_, GTK_WIN_POS_CENTER);

  // A window that draws its own frame paints it, shadow included, with its own background under
  // the content; any other transparent window is ours to paint.
  bool draws_own_frame = gtk_window_get_titlebar(window_) != nullptr;
  if (s.transparent || draws_own_frame) {
    GdkScreen* screen = gtk_widget_get_screen(GTK_WIDGET(window_));
    if (GdkVisual* rgba = gdk_screen_get_rgba_visual(screen)) gtk_widget_set_visual(GTK_WIDGET(window_), rgba);
  }
  if (s.transparent && !draws_own_frame) {
    gtk_widget_set_app_paintable(GTK_WIDGET(window_), TRUE);
    g_signal_connect(window_, "draw", G_CALLBACK(on_draw_background), this);
  }

  if (!icon.rgba.empty()) {
    GBytes* bytes = g_bytes_new_static(icon.rgba.data(), icon.rgba.size());
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, icon.width, icon.height,
                                                  icon.width * 4);
    gtk_window_set_icon(window_, pixbuf);
    g_object_unref(pixbuf);
    g_bytes_unref(bytes);
  }

  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", scripts,
                                       "is-ephemeral", s.incognito ? TRUE : FALSE, nullptr));
  // The minimum inner size is the web view's size request: GTK both enforces it and
  // hands it to the window manager as the window's minimum.
  if (s.min_width > 0 || s.min_height > 0) gtk_widget_set_size_request(GTK_WIDGET(view_), s.min_width, s.min_height);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));

  g_signal_connect(view_, "button-press-event", G_CALLBACK(on_button_press), this);
  // The top frame is judged by its own address only, never by what frames inside the page are
  // loading: the request of the page's main resource when it starts, then the web view's
  // address, which follows the top frame's redirects and commit. A top frame headed outside
  // the allowed origin is stopped at each of these steps.
  g_signal_connect(view_, "resource-load-started",
                   G_CALLBACK(+[](WebKitWebView* view, WebKitWebResource* resource, WebKitURIRequest* request,
                                  Window* self) {
                     if (resource == webkit_web_view_get_main_resource(view))
                       self->keep_top_frame(webkit_uri_request_get_uri(request), false);
                   }),
                   this);
  // An about: address (about:blank above all) has nothing to load: it commits at once, before the
  // steps above can stop it. So it is refused when the navigation is decided. WebKit does not say
  // there which frame a navigation is for, so frames inside the page are refused it too; they lose
  // nothing, as a frame shows an empty document before its first load. A srcdoc navigation goes
  // on, so that frames show their documents: the guard keeps the top frame from taking it.
  srcdoc_guard_ = std::make_unique<SrcdocGuard>(view_);
  g_signal_connect(view_, "decide-policy",
                   G_CALLBACK(+[](WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                  Window* self) -> gboolean {
                     if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION || self->top_frame_origin_.empty())
                       return FALSE;
                     WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
                         WEBKIT_NAVIGATION_POLICY_DECISION(decision));
                     auto page = about_page(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
                     if (!page) return FALSE;
                     if (*page == "srcdoc") self->srcdoc_guard_->allow(decision);
                     else webkit_policy_decision_ignore(decision);
                     return TRUE;
                   }),
                   this);
  g_signal_connect(view_, "notify::uri", G_CALLBACK(+[](WebKitWebView* view, GParamSpec*, Window* self) {
                     self->keep_top_frame(webkit_web_view_get_uri(view), false);
                   }),
                   this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(+[](WebKitWebView* view, WebKitLoadEvent event, Window* self) {
                     if (event == WEBKIT_LOAD_FINISHED) {
                       if (self->on_page_loaded) self->on_page_loaded();
                       return;
                     }
                     const bool committed = event == WEBKIT_LOAD_COMMITTED;
                     if (committed) self->srcdoc_guard_->top_frame_committed();
                     if (!self->keep_top_frame(webkit_web_view_get_uri(view), committed)) return;
                     if (committed) self->key_presses_ = 0;
                     if (committed && self->on_page_committed) self->on_page_committed();
                   }),
                   this);
  // A top-frame load that fails (an unreachable address) would show WebKit's error page.
  g_signal_connect(view_, "load-failed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent, char*, GError*, Window* self) {
                     return static_cast<gboolean>(!self->top_frame_origin_.empty());
                   }),
                   this);
  g_signal_connect(window_, "configure-event", G_CALLBACK(+[](GtkWidget*, GdkEventConfigure* e, Window* self) {
                     if ((e->width != self->last_width_ || e->height != self->last_height_) && self->on_resized) {
                       self->last_width_ = e->width;
                       self->last_height_ = e->height;
                       self->on_resized();
                     }
                     return FALSE;
                   }),
                   this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(+[](GtkWidget*, GdkEventWindowState* e, Window* self) {
                     bool maximized = e->new_window_state & GDK_WINDOW_STATE_MAXIMIZED;
                     if (maximized != self->last_maximized_ && self->on_resized) {
                       self->last_maximized_ = maximized;
                       self->on_resized();
                     }
                     return FALSE;
                   }),
                   this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, Window* self) -> gboolean {
                     return self->on_close_requested && self->on_close_requested();
                   }),
                   this);
  g_signal_connect(window_, "destroy", G_CALLBACK(+[](GtkWidget*, Window* self) {
                     self->window_ = nullptr;
                     self->view_ = nullptr;
                     if (self->on_destroyed) self->on_destroyed();
                   }),
                   this);

  if (g_windows.empty()) gdk_event_handler_set(count_writer_input, nullptr, nullptr);
  g_windows.push_back(this);

  if (s.maximized) gtk_window_maximize(window_);
  if (s.fullscreen) gtk_window_fullscreen(window_);
  if (s.visible) gtk_widget_show_all(GTK_WIDGET(window_));
  if (s.focus) gtk_widget_grab_focus(GTK_WIDGET(view_));
}

Window::~Window() {
  std::erase(g_windows, this);
  if (window_) {
    g_signal_handlers_disconnect_by_data(window_, this);
    g_signal_handlers_disconnect_by_data(view_, this);
    gtk_widget_destroy(GTK_WIDGET(window_));
  }
}

void Window::keep_top_frame_on(std::string origin) { top_frame_origin_ = std::move(origin); }

void Window::load(const std::string& uri) {
  start_uri_ = uri;
  webkit_web_view_load_uri(view_, uri.c_str());
}

bool Window::keep_top_frame(const char* uri, bool committed) {
  if (!view_ || top_frame_origin_.empty() || (uri && g_str_has_prefix(uri, (top_frame_origin_ + "/").c_str())))
    return true;
  webkit_web_view_stop_loading(view_);
  // Too late to stop: the application's page is gone, so it is shown again.
  if (committed) webkit_web_view_load_uri(view_, start_uri_.c_str());
  return false;
}

void Window::evaluate_script(const std::string& script) {
  if (view_) webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void Window::set_background_color(double r, double g, double b, double a) {
  background_ = GdkRGBA{r, g, b, a};
  webkit_web_view_set_background_color(view_, &background_);
  gtk_widget_queue_draw(GTK_WIDGET(window_));
}

gboolean Window::on_draw_background(GtkWidget*, cairo_t* cr, Window* self) {
  cairo_set_source_rgba(cr, self->background_.red, self->background_.green, self->background_.blue,
                        self->background_.alpha);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  return FALSE;
}

void Window::set_decorations(bool on) { apply_decorations(on); }

// Whether GTK can draw a window's shadow itself: the desktop composites, and on X11 its window
// manager knows where a window's frame ends (otherwise GTK draws a solid border instead).
bool Window::desktop_shows_client_shadows() const {
  GdkScreen* screen = gtk_widget_get_screen(GTK_WIDGET(window_));
  if (!gdk_screen_is_composited(screen)) return false;
#ifdef GDK_WINDOWING_X11
  if (GDK_IS_X11_SCREEN(screen))
    return gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_GTK_FRAME_EXTENTS"));
#endif
  return true;
}

// Without decorations GTK draws no frame and no shadow. A frameless window that keeps its shadow
// draws its own decorations around an empty title bar instead, where the desktop lets GTK draw
// shadows: GTK then paints only the shadow (and resize edges) around the content. GTK fixes a
// window's frame when it is realized, so the choice is made once, when the window is built.
void Window::apply_decorations(bool on) {
  if (!on && shadow_ && !gtk_widget_get_realized(GTK_WIDGET(window_)) && desktop_shows_client_shadows())
    gtk_window_set_titlebar(window_, gtk_event_box_new());
  gtk_window_set_decorated(window_, on || gtk_window_get_titlebar(window_) != nullptr);
}

void Window::minimize() { gtk_window_iconify(window_); }
void Window::toggle_maximize() {
  if (is_maximized()) gtk_window_unmaximize(window_); else gtk_window_maximize(window_);
}
bool Window::is_maximized() const { return window_ && gtk_window_is_maximized(window_); }
void Window::set_focus() { gtk_window_present(window_); }
void Window::close() {
  if (window_) gtk_window_close(window_);
}

gboolean Window::on_button_press(GtkWidget*, GdkEventButton* event, Window* self) {
  self->last_press_ = {static_cast<int>(event->button), static_cast<int>(event->x_root),
                       static_cast<int>(event->y_root), event->time};
  return FALSE;  // the page gets the press as usual
}

void Window::start_dragging() {
  if (last_press_.button == 0) return;
  gtk_window_begin_move_drag(window_, last_press_.button, last_press_.x_root, last_press_.y_root, last_press_.time);
}

}  // namespace shell
