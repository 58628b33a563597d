#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace shell {

// Answers one command exactly once, now or later (copies share the answer).
class Responder {
 public:
  // ok: the JSON text of the result; not ok: the JSON text of the error message.
  using Sink = std::function<void(bool ok, std::string json)>;
  explicit Responder(Sink sink);

  void resolve(const nlohmann::json& value) const;
  void reject(std::string_view message) const;

 private:
  std::shared_ptr<Sink> sink_;  // emptied by the first answer
};

// One command from a page.
struct Invoke {
  std::string command;        // "get_computer_name", "plugin:fs|write_file", ...
  std::string window_label;   // the window whose web view sent it
  nlohmann::json args;        // the JSON body; an empty object for none or a raw body
  std::vector<std::uint8_t> body;           // the raw body when it is not JSON
  std::map<std::string, std::string> headers;  // names in lower case
  Responder responder;
};

}  // namespace shell
