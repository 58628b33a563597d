#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/plugin.hpp"

namespace shell {

// Links of the application's own schemes: the one this process was started with, and the
// ones later launches hand over.
class DeepLinkPlugin : public Plugin {
 public:
  std::string_view name() const override { return "deep-link"; }
  void initialize(App& app, const nlohmann::json& config) override;
  bool handle_command(App& app, Window& window, std::string_view command, Invoke& invoke) override;

  const std::vector<std::string>& schemes() const { return schemes_; }
  // Takes a command line (program path first). Only "program <one link of our schemes>"
  // counts: the link becomes the current one and, when `app` is given, is emitted to the page.
  void handle_cli_arguments(App* app, const std::vector<std::string>& args);

 private:
  std::vector<std::string> schemes_;
  std::optional<std::string> current_;
};

}  // namespace shell
