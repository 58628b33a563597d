// A stand-in for the desktop's settings portal on a private session bus: it owns the portal's
// name, answers Read for "org.freedesktop.appearance" / "color-scheme" with the current value,
// and on each line read from standard input ("0", "1" or "2") takes that value and sends
// SettingChanged. It prints "ready" once the name is owned.
#include <gio/gio.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";
// Only Read and SettingChanged are declared; calls on the interface go to on_call.
constexpr const char* kIntrospection = R"(<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
    <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
  </interface>
</node>)";

// The scheme that Read answers with; it is set from the command line at start and replaced by each
// input line.
guint32 scheme = 0;
GDBusConnection* bus = nullptr;

// The (&s&s) format borrows both strings from parameters, so nothing is freed. Any other method,
// namespace or key gets the portal's NotFound error.
void on_call(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* parameters,
             GDBusMethodInvocation* invocation, gpointer) {
  const char* name_space = nullptr;
  const char* key = nullptr;
  g_variant_get(parameters, "(&s&s)", &name_space, &key);
  if (g_strcmp0(method, "Read") != 0 || g_strcmp0(name_space, "org.freedesktop.appearance") != 0 ||
      g_strcmp0(key, "color-scheme") != 0) {
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.NotFound", "no such setting");
    return;
  }
  // The answer wraps the uint32 in a variant inside the v argument, so the value arrives doubly
  // wrapped.
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", g_variant_new_variant(g_variant_new_uint32(scheme))));
}

gboolean on_input(GIOChannel* channel, GIOCondition, gpointer) {
  char* line = nullptr;
  // End of input or a read error stops the process; atoi turns text that is not a number into 0.
  if (g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) std::exit(0);
  scheme = static_cast<guint32>(std::atoi(line));
  g_free(line);
  // A null destination broadcasts the signal. Flushing before printing means that once changed N
  // appears on the output, the signal has been sent.
  g_dbus_connection_emit_signal(bus, nullptr, kPath, kInterface, "SettingChanged",
                                g_variant_new("(ssv)", "org.freedesktop.appearance", "color-scheme", g_variant_new_uint32(scheme)),
                                nullptr);
  g_dbus_connection_flush_sync(bus, nullptr, nullptr);
  std::printf("changed %u\n", scheme);
  std::fflush(stdout);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  // An optional first argument sets the starting scheme.
  if (argc > 1) scheme = static_cast<guint32>(std::atoi(argv[1]));
  bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) return 1;
  GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
  static const GDBusInterfaceVTable vtable{on_call, nullptr, nullptr, {}};
  g_dbus_connection_register_object(bus, kPath, info->interfaces[0], &vtable, nullptr, nullptr, nullptr);
  // The name is requested only after the object is registered, so the first caller finds Read
  // answered. Failing to get the bus or the name exits with status 1.
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                                "RequestName", g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u),
                                                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
  if (!reply) return 1;
  g_variant_unref(reply);
  // Standard input is watched for lines and for hang-up; the main loop then serves calls and input
  // until input ends.
  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), on_input, nullptr);
  std::printf("ready\n");
  std::fflush(stdout);
  g_main_loop_run(g_main_loop_new(nullptr, FALSE));
}
