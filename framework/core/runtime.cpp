/*
 * Keeps the command line and the resolved program path in process globals set by runtime_start.
 * replace_process later reuses both to exec the program again. fatal and exit_process flush output
 * before ending the process.
 */
#include "core/runtime.hpp"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace shell {
namespace {
std::vector<std::string> g_args;
std::string g_executable;

std::string resolve_executable() {
  char path[PATH_MAX];
  // readlink writes no terminating NUL, so the string is built from the returned length; when
  // /proc cannot be read, argv[0] is used instead.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : g_args.at(0);
}
}  // namespace

int runtime_start(void (*main_fn)(), int argc, char** argv) {
  g_args.assign(argv, argv + argc);
  // Resolved now: an update renames a new program over this path, and a restart must run that.
  g_executable = resolve_executable();
  try {
    main_fn();
  } catch (const std::exception& e) {
    fatal(e.what());
  }
  return 0;
}

const std::vector<std::string>& runtime_args() { return g_args; }

const std::string& runtime_executable() { return g_executable; }

void replace_process() {
  std::vector<char*> argv;
  for (auto& arg : g_args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // Flushed first because execv replaces the process and any unwritten stdio buffers would be
  // lost.
  std::fflush(stdout);
  std::fflush(stderr);
  execv(g_executable.c_str(), argv.data());
}

void fatal(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::_Exit(101);
}

void exit_process(int code) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code);
}

}  // namespace shell
