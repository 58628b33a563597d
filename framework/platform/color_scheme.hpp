#pragma once
#include <glib.h>

#include <optional>

namespace shell {

// The desktop's light-or-dark choice as the freedesktop settings portal publishes it
// ("org.freedesktop.appearance" / "color-scheme").
enum class ColorSchemePreference { NoPreference, PreferDark, PreferLight };

// The portal's value: a uint32 (0, 1 or 2), possibly inside one or more variants. Anything else,
// or another number, is not understood.
std::optional<ColorSchemePreference> parse_color_scheme(GVariant* value);

// Whether GTK should prefer its dark theme: as the desktop says, or as GTK was set up without
// the desktop's word.
bool prefers_dark_theme(ColorSchemePreference preference, bool gtk_own_choice);

// Keeps GTK's dark-theme setting in step with the desktop's colour-scheme choice, now and
// whenever it changes; the web view derives the page's prefers-color-scheme from that setting
// and tells the page at once. GTK 3 does not follow the portal by itself. Call once on the main
// thread after GTK has started; without a session bus or a portal it changes nothing.
void follow_desktop_color_scheme();

}  // namespace shell
