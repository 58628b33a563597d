#pragma once
#include <string>
#include <vector>

namespace shell {

// The process's start routine: keeps the command line for runtime_args(), runs `main_fn`
// and returns the process's exit code.
int runtime_start(void (*main_fn)(), int argc, char** argv);

// The command line the process was started with (program path first).
const std::vector<std::string>& runtime_args();

// The full path the running program was started from, resolved at start.
const std::string& runtime_executable();

// Replaces the process by a new run of the program at runtime_executable() with the same
// arguments. Returns only when that fails.
void replace_process();

// Ends the process at once: `message` to standard error, exit code 101.
[[noreturn]] void fatal(const std::string& message);

// Ends the process with `code` once everything started by runtime_start may finish.
[[noreturn]] void exit_process(int code);

}  // namespace shell
