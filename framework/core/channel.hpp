#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace shell {

class App;

// A page channel named in a command's arguments as "__CHANNEL__:<callback id>". Messages
// arrive numbered from 0 as {index, message}; the last is {index, end: true}.
class Channel {
 public:
  // Nothing when `arg` is not a channel reference.
  static std::optional<Channel> from_arg(App& app, std::string window_label, const nlohmann::json& arg);

  void send(const nlohmann::json& message);
  void end();

 private:
  Channel(App& app, std::string window_label, std::uint64_t id)
      : app_(&app), window_label_(std::move(window_label)), id_(id) {}
  void deliver(nlohmann::json payload);

  App* app_;
  std::string window_label_;
  std::uint64_t id_;
  std::uint64_t next_index_ = 0;
};

}  // namespace shell
