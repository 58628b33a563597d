#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/app.hpp"
#include "core/invoke.hpp"

namespace app_host {

// The process entry: hands app_main and the command line to the runtime's start routine.
int process_main(int argc, char** argv);
void app_main();
// Builds and runs the application; does not come back while it lives.
void run();

// The application's own command, get_computer_name; false for any other name.
bool handle_command(shell::Invoke& invoke);

// The setup step: link-scheme registration, white background, overlay title bar.
std::optional<std::string> on_setup(shell::App& app);

// A later launch of the program handed its command line to this instance.
void on_second_instance(shell::App& app, std::vector<std::string> args, std::string cwd);

// The console line written for a later launch; of an argument that may hold a link of one of
// `link_schemes`, only that link's scheme and host are shown.
std::string second_instance_console_line(const std::vector<std::string>& args,
                                         const std::vector<std::string>& link_schemes);

}  // namespace app_host
