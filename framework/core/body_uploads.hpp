#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell {

// Command bodies the page sends in pieces, held until their command takes them. WebKit hands a
// request's body to the host in one go on the window's thread, which answers nothing meanwhile
// (about 5 ms a megabyte), so the page sends a large body as pieces of a few megabytes each and
// then the command, naming the upload instead of carrying a body.
class BodyUploads {
 public:
  // Adds `piece` at `offset` of upload `id` from the page of `window`, a body of `length` bytes in
  // all. Pieces come in order; the first one makes room for the whole body. Returns why a piece is
  // refused (the upload is then dropped): one that does not follow the last, passes the length, or
  // belongs to a body longer than `limit`.
  std::optional<std::string> add(const std::string& window, std::uint64_t id, std::uint64_t offset,
                                 std::uint64_t length, const std::vector<std::uint8_t>& piece, std::uint64_t limit);
  // The body of upload `id`, taken out, once every byte of it came in; nullopt otherwise (an upload
  // that is not whole is dropped: its command cannot run without it).
  std::optional<std::vector<std::uint8_t>> take(const std::string& window, std::uint64_t id);
  // Drops the uploads of `window`'s page: a page that loads anew never finishes them.
  void drop(const std::string& window);

 private:
  struct Upload {
    std::uint64_t length = 0;
    std::vector<std::uint8_t> bytes;
  };
  std::map<std::pair<std::string, std::uint64_t>, Upload> uploads_;
};

}  // namespace shell
