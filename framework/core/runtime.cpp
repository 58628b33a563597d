#include "core/runtime.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace shell {
namespace {
std::vector<std::string> g_args;
}

int runtime_start(void (*main_fn)(), int argc, char** argv) {
  g_args.assign(argv, argv + argc);
  try {
    main_fn();
  } catch (const std::exception& e) {
    fatal(e.what());
  }
  return 0;
}

const std::vector<std::string>& runtime_args() { return g_args; }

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
