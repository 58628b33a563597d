/*
 * Makes GTK's dark-theme setting follow the desktop portal's color-scheme preference.
 * follow_desktop_color_scheme records GTK's own setting and asks for the session bus. on_bus
 * subscribes to the portal's SettingChanged signal, then reads the current value, and both paths
 * end in apply, which sets gtk-application-prefer-dark-theme. parse_color_scheme unwraps the value
 * down to a uint32 and maps 0, 1 and 2. prefers_dark_theme falls back to GTK's own setting when
 * there is no preference.
 */
#include "platform/color_scheme.hpp"

#include <gio/gio.h>
#include <gtk/gtk.h>

namespace shell {

namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettings = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";
constexpr const char* kKey = "color-scheme";

// Heap state shared by the asynchronous callbacks: bus stays null until connected, and
// gtk_own_choice is the setting GTK had before any portal value was applied.
struct Follower {
  GDBusConnection* bus = nullptr;
  bool gtk_own_choice = false;
};

void apply(const Follower& follower, GVariant* value) {
  auto preference = parse_color_scheme(value);
  // Unknown or malformed values leave the current setting as it is.
  if (!preference) return;
  g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme",
               prefers_dark_theme(*preference, follower.gtk_own_choice) ? TRUE : FALSE, nullptr);
}

void on_setting_changed(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
                        gpointer data) {
  const char* name_space = nullptr;
  const char* key = nullptr;
  GVariant* value = nullptr;
  // "&s" borrows the strings from parameters, while "v" gives a new reference, which is released
  // below.
  g_variant_get(parameters, "(&s&sv)", &name_space, &key, &value);
  if (g_strcmp0(name_space, kNamespace) == 0 && g_strcmp0(key, kKey) == 0)
    apply(*static_cast<Follower*>(data), value);
  g_variant_unref(value);
}

void on_read(GObject* source, GAsyncResult* result, gpointer data) {
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
  if (!reply) return;  // no portal, or one without this setting: GTK keeps its own choice
  apply(*static_cast<Follower*>(data), reply);
  g_variant_unref(reply);
}

void on_bus(GObject*, GAsyncResult* result, gpointer data) {
  auto* follower = static_cast<Follower*>(data);
  follower->bus = g_bus_get_finish(result, nullptr);
  // Without a session bus, the setting stays GTK's own.
  if (!follower->bus) return;
  // Subscribed before the first read, so a change between the two is not lost.
  g_dbus_connection_signal_subscribe(follower->bus, kPortal, kSettings, "SettingChanged", kPortalPath, nullptr,
                                     G_DBUS_SIGNAL_FLAGS_NONE, on_setting_changed, follower, nullptr);
  // Timeout -1 means the D-Bus default; the reply must have type "(v)" or the call fails and
  // on_read ignores it.
  g_dbus_connection_call(follower->bus, kPortal, kPortalPath, kSettings, "Read", g_variant_new("(ss)", kNamespace, kKey),
                         G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, on_read, follower);
}

}  // namespace

std::optional<ColorSchemePreference> parse_color_scheme(GVariant* value) {
  if (!value) return std::nullopt;
  // The portal's Read wraps the value in a variant, itself in the reply's tuple.
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_TUPLE) && g_variant_n_children(value) == 1) {
    GVariant* inner = g_variant_get_child_value(value, 0);
    auto parsed = parse_color_scheme(inner);
    g_variant_unref(inner);
    return parsed;
  }
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT)) {
    GVariant* inner = g_variant_get_variant(value);
    auto parsed = parse_color_scheme(inner);
    g_variant_unref(inner);
    return parsed;
  }
  if (!g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32)) return std::nullopt;
  switch (g_variant_get_uint32(value)) {
    case 0: return ColorSchemePreference::NoPreference;
    case 1: return ColorSchemePreference::PreferDark;
    case 2: return ColorSchemePreference::PreferLight;
    // Values above 2 give nothing, so apply leaves the setting unchanged.
    default: return std::nullopt;
  }
}

bool prefers_dark_theme(ColorSchemePreference preference, bool gtk_own_choice) {
  switch (preference) {
    case ColorSchemePreference::PreferDark: return true;
    case ColorSchemePreference::PreferLight: return false;
    case ColorSchemePreference::NoPreference: break;
  }
  // No preference restores what GTK chose on its own, so switching the desktop back undoes a
  // forced dark or light theme.
  return gtk_own_choice;
}

void follow_desktop_color_scheme() {
  // Lives as long as the process: the subscription calls back into it.
  auto* follower = new Follower;
  gboolean own_choice = FALSE;
  // Read before any portal value is applied, so it reflects GTK's own configuration.
  g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &own_choice, nullptr);
  follower->gtk_own_choice = own_choice;
  g_bus_get(G_BUS_TYPE_SESSION, nullptr, on_bus, follower);
}

}  // namespace shell
