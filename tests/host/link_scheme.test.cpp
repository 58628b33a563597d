/*
 * Tests the desktop entry built for link schemes. Its Exec line must let the desktop launch the
 * program with a link, and its MimeType line must list every scheme.
 */
#include "platform/link_scheme.hpp"

#include <gio/gdesktopappinfo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The desktop launches the program through the entry's Exec line: a program whose path holds
// blanks, quotes, "$", "`" and backslashes must still get the link as its one argument.
TEST(LinkScheme, DesktopLaunchPassesTheLinkAsTheOnlyArgument) {
  // The pid keeps concurrent runs in separate folders.
  fs::path dir = fs::temp_directory_path() / ("link scheme $HOME `x` \\ \"q\" " + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path exe = dir / "writer app";
  fs::path record = dir / "args.txt";
  // The script writes each argument it received on its own line into args.txt beside itself, so
  // the file shows exactly how the link arrived.
  std::ofstream(exe) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n";
  fs::permissions(exe, fs::perms::owner_all);

  shell::LinkSchemeHandler handler{"com.example.test", "测试", exe.string(), {"quarn"}};
  fs::path entry = dir / "handler.desktop";
  std::ofstream(entry) << shell::link_scheme_desktop_entry(handler);

  GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(entry.c_str());
  ASSERT_NE(info, nullptr) << read(entry);
  const char* link = "quarn://social?redirectUrl=https%3A%2F%2Fexample.com%2Fa%7Cb&x=1";
  // A one-element GList on the stack: its data is the link and both neighbours are null.
  GList uris{const_cast<char*>(link), nullptr, nullptr};
  GError* error = nullptr;
  ASSERT_TRUE(g_app_info_launch_uris(G_APP_INFO(info), &uris, nullptr, &error)) << (error ? error->message : "");
  g_object_unref(info);

  // The launch returns before the script has run, so the test polls for up to five seconds (100
  // times 50 ms) for the record and then waits a little longer for it to be complete.
  for (int i = 0; i < 100 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(read(record), std::string(link) + "\n");
  fs::remove_all(dir);
}

TEST(LinkScheme, EntryNamesEveryScheme) {
  auto text = shell::link_scheme_desktop_entry({"com.example.test", "砚舟", "/opt/app", {"quarn", "other"}});
  EXPECT_NE(text.find("MimeType=x-scheme-handler/quarn;x-scheme-handler/other;\n"), std::string::npos);
  // The path is quoted in the Exec line, and %u is where the desktop puts the single link.
  EXPECT_NE(text.find("Exec=\"/opt/app\" %u\n"), std::string::npos);
}

}  // namespace
