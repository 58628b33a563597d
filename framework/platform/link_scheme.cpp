/*
 * Registers the running program as the desktop's handler for link schemes. It quotes the
 * executable for the Exec key, builds a desktop entry that lists each scheme as an
 * x-scheme-handler MIME type, writes the entry into the user's applications folder and makes it
 * each scheme's default through GIO. Errors come back as text, and nullopt means success.
 */
#include "platform/link_scheme.hpp"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <memory>

namespace shell {
namespace {

using GCharPtr = std::unique_ptr<char, decltype(&g_free)>;

// Returns the error's message and frees the error; a null error gives "unknown error".
std::string take_error(GError* error) {
  std::string message = error ? error->message : "unknown error";
  g_clear_error(&error);
  return message;
}

}  // namespace

std::string desktop_exec_argument(const std::string& argument) {
  // First the Exec quoting rule (backslash before ", `, $ and \ inside double quotes, %% for %),
  // then the general string rule that doubles every backslash.
  std::string quoted = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  // Example: the argument a"b becomes "a\"b" after the first pass and "a\\"b" after the second.
  std::string escaped;
  for (char c : quoted) {
    if (c == '\\') escaped += "\\\\";
    else if (c == '\n') escaped += "\\n";
    else if (c == '\t') escaped += "\\t";
    else if (c == '\r') escaped += "\\r";
    else escaped += c;
  }
  return escaped;
}

std::string link_scheme_desktop_entry(const LinkSchemeHandler& handler) {
  std::string mime_types;
  // Each type ends with a semicolon, so the schemes x and y give
  // x-scheme-handler/x;x-scheme-handler/y;.
  for (const auto& scheme : handler.schemes) mime_types += "x-scheme-handler/" + scheme + ";";
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" + handler.display_name + "\n"
         "Comment=URL:" + handler.identifier + " protocol\n"
         "Exec=" + desktop_exec_argument(handler.executable) + " %u\n"
         "Terminal=false\n"
         "NoDisplay=true\n"
         "MimeType=" + mime_types + "\n";
}

std::optional<std::string> register_link_schemes(const LinkSchemeHandler& handler) {
  GCharPtr folder(g_build_filename(g_get_user_data_dir(), "applications", nullptr), &g_free);
  if (g_mkdir_with_parents(folder.get(), 0700) != 0) return std::string("cannot create ") + folder.get();

  const std::string file_name = handler.identifier + ".desktop";
  GCharPtr path(g_build_filename(folder.get(), file_name.c_str(), nullptr), &g_free);
  const std::string text = link_scheme_desktop_entry(handler);

  char* existing = nullptr;
  gsize existing_size = 0;
  // A missing or unreadable file counts as different and is written; an identical file is left
  // untouched.
  bool same = g_file_get_contents(path.get(), &existing, &existing_size, nullptr) && text == std::string(existing, existing_size);
  g_free(existing);
  GError* error = nullptr;
  if (!same && !g_file_set_contents(path.get(), text.c_str(), static_cast<gssize>(text.size()), &error))
    return take_error(error);

  std::unique_ptr<GDesktopAppInfo, decltype(&g_object_unref)> info(g_desktop_app_info_new_from_filename(path.get()),
                                                                   &g_object_unref);
  // Loading the written file back checks that it parses as a desktop entry and gives the GAppInfo
  // that the schemes are tied to.
  if (!info) return "the desktop entry " + std::string(path.get()) + " is not valid";
  for (const auto& scheme : handler.schemes) {
    const std::string type = "x-scheme-handler/" + scheme;
    // Setting an entry that is already the default rewrites the user's associations all the
    // same, so set it only when another handler (or none) is the default.
    GAppInfo* current = g_app_info_get_default_for_type(type.c_str(), FALSE);
    // The default counts as this program's when its ID equals the file name <identifier>.desktop;
    // current is released either way.
    bool ours = current && g_strcmp0(g_app_info_get_id(current), file_name.c_str()) == 0;
    if (current) g_object_unref(current);
    // Stops at the first scheme that fails, and any earlier schemes stay set.
    if (!ours && !g_app_info_set_as_default_for_type(G_APP_INFO(info.get()), type.c_str(), &error))
      return take_error(error);
  }
  return std::nullopt;
}

}  // namespace shell
