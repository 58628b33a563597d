/*
 * Parses a channel reference out of a command argument, then sends numbered messages back to that
 * page callback through App::run_callback, looking the window up by label on each delivery.
 */
#include "core/channel.hpp"

#include <charconv>

#include "core/app.hpp"

namespace shell {

std::optional<Channel> Channel::from_arg(App& app, std::string window_label, const nlohmann::json& arg) {
  static constexpr std::string_view kPrefix = "__CHANNEL__:";
  if (!arg.is_string()) return std::nullopt;
  const auto& text = arg.get_ref<const std::string&>();
  if (!text.starts_with(kPrefix)) return std::nullopt;
  std::uint64_t id = 0;
  const char* first = text.data() + kPrefix.size();
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, id);
  // The id must be all digits with nothing after them: "__CHANNEL__:42" gives 42, while
  // "__CHANNEL__:", "__CHANNEL__:42x" or a number past 64 bits gives nothing.
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return Channel(app, std::move(window_label), id);
}

// The index counts up on each send and end, even when the window is gone and nothing is delivered.
void Channel::send(const nlohmann::json& message) { deliver({{"index", next_index_++}, {"message", message}}); }

void Channel::end() { deliver({{"index", next_index_++}, {"end", true}}); }

void Channel::deliver(nlohmann::json payload) {
  // The window may be gone by the time a worker's result arrives.
  if (Window* window = app_->window(window_label_)) app_->run_callback(*window, id_, payload);
}

}  // namespace shell
