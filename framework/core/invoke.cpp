/*
 * Copies of a Responder share one Sink slot; the first resolve or reject swaps it for null, so any
 * later answer from any copy does nothing.
 */
#include "core/invoke.hpp"

namespace shell {

Responder::Responder(Sink sink) : sink_(std::make_shared<Sink>(std::move(sink))) {}

void Responder::resolve(const nlohmann::json& value) const {
  if (auto sink = std::exchange(*sink_, nullptr)) sink(true, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Responder::reject(std::string_view message) const {
  if (auto sink = std::exchange(*sink_, nullptr)) sink(false, nlohmann::json(message).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace shell
