/*
 * Keeps one byte buffer per window label and upload id. add appends pieces that must arrive in
 * order and stop at the declared length. take hands a buffer out once and erases it, and drop
 * clears all of a window's buffers. A refused piece discards its whole buffer.
 */
#include "core/body_uploads.hpp"

namespace shell {

std::optional<std::string> BodyUploads::add(const std::string& window, std::uint64_t id, std::uint64_t offset,
                                            std::uint64_t length, const std::vector<std::uint8_t>& piece,
                                            std::uint64_t limit) {
  const auto key = std::make_pair(window, id);
  auto refuse = [&](std::string why) {
    uploads_.erase(key);
    return std::optional<std::string>(std::move(why));
  };
  // The limit is shown in whole MiB, so 10485760 reads as 10. The check runs before any entry is
  // made, and refuse also erases an upload already held under this key.
  if (length > limit) return refuse("the body is larger than the " + std::to_string(limit >> 20) + " MiB a command may carry");
  auto [at, first] = uploads_.try_emplace(key);
  Upload& upload = at->second;
  if (first) {
    upload.length = length;
    upload.bytes.reserve(length);
  }
  // A piece must start where the held bytes end and keep the first piece's length. Since the held
  // size never passes length, length - offset cannot wrap. With length 10 and 6 bytes held, a
  // piece at offset 6 may carry at most 4 bytes.
  if (length != upload.length || offset != upload.bytes.size() || piece.size() > length - offset)
    return refuse("a piece of the body came out of order");
  upload.bytes.insert(upload.bytes.end(), piece.begin(), piece.end());
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> BodyUploads::take(const std::string& window, std::uint64_t id) {
  auto at = uploads_.find({window, id});
  if (at == uploads_.end()) return std::nullopt;
  Upload upload = std::move(at->second);
  uploads_.erase(at);
  // The entry is already erased, so a partial body is gone for good here.
  if (upload.bytes.size() != upload.length) return std::nullopt;
  return std::move(upload.bytes);
}

void BodyUploads::drop(const std::string& window) {
  std::erase_if(uploads_, [&](const auto& entry) { return entry.first.first == window; });
}

}  // namespace shell
