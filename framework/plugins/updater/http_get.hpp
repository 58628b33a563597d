#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace shell::updater {

struct HttpGetOptions {
  bool allow_insecure = false;   // accept plain http as well as https
  long total_timeout_s = 0;      // 0: none (a stalled transfer still ends, see http_get)
  // When set, the whole transfer's limit grows with the answer's size: total_timeout_s plus the
  // announced length (max_bytes when none is announced) at this many bytes a second.
  std::uint64_t min_bytes_per_s = 0;
  std::uint64_t max_bytes = 0;   // a longer answer fails the request
  std::string user_agent;
  std::string accept;            // the Accept header; empty: none
  // For an answer with status 200: once, before its first chunk (with the announced length, if
  // any), then for each chunk as it arrives. Called on the requesting thread.
  std::function<void(std::optional<std::uint64_t> content_length)> on_start;
  std::function<void(std::size_t chunk_length)> on_chunk;
};

struct HttpResponse {
  long status = 0;
  std::vector<std::uint8_t> body;  // only for status 200
};

// The whole transfer's limit in seconds for an answer of `announced` bytes (0: none).
long transfer_limit_s(const HttpGetOptions& options, std::optional<std::uint64_t> announced);

// libcurl's process-wide set-up; call it on the main thread before any worker uses http_get.
void http_init();

// A blocking GET: run it on a worker thread. Redirects are followed only to the same scheme.
// Throws UpdateError when no complete answer arrives (connection, time-out, size, transport).
HttpResponse http_get(const std::string& url, const HttpGetOptions& options);

}  // namespace shell::updater
