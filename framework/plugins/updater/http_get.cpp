/*
 * Performs a blocking GET with libcurl for the updater. http_get sets up one easy handle and a
 * Transfer that the body and progress callbacks share; those callbacks keep the body, enforce the
 * size and time limits, and record why they stopped a transfer. Afterwards http_get turns those
 * flags and libcurl's code, checked in a fixed order, into one UpdateError, or returns the status
 * and body.
 */
#include "plugins/updater/http_get.hpp"

#include <curl/curl.h>
#include <glib.h>

#include <memory>

#include "plugins/updater/minisign.hpp"
#include "plugins/updater/update_manifest.hpp"

namespace shell::updater {
namespace {

// Lives on http_get's stack for the length of curl_easy_perform. Its flags say which limit a
// callback hit, which libcurl's own result code cannot tell.
struct Transfer {
  const HttpGetOptions& options;
  CURL* curl;
  HttpResponse& response;
  bool started = false;
  bool too_large = false;
  bool callback_failed = false;
  long limit_s = 0;
  bool too_slow = false;
};

long status_of(CURL* curl) {
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return status;
}

std::optional<std::uint64_t> announced_length(CURL* curl) {
  curl_off_t announced = -1;
  curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  return announced >= 0 ? std::optional<std::uint64_t>(announced) : std::nullopt;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  // A non-200 answer's bytes are accepted and dropped, so the transfer still completes and its
  // status can be read.
  if (status_of(t.curl) != 200) return length;  // an error page: not kept
  try {
    // An answer announced as larger than max_bytes fails before any byte is kept, and on_start
    // runs only once, before the first kept chunk.
    if (!t.started) {
      t.started = true;
      auto announced = announced_length(t.curl);
      if (announced && *announced > t.options.max_bytes) {
        t.too_large = true;
        return 0;
      }
      if (t.options.on_start) t.options.on_start(announced);
    }
    // The running total catches answers whose length is unannounced or wrong: with max_bytes 100,
    // 90 kept bytes plus a 20-byte chunk stop here. Returning 0 ends the transfer with a write
    // error.
    if (t.response.body.size() + length > t.options.max_bytes) {
      t.too_large = true;
      return 0;
    }
    t.response.body.insert(t.response.body.end(), data, data + length);
    if (t.options.on_chunk) t.options.on_chunk(length);
  } catch (...) {
    t.callback_failed = true;
    return 0;  // ends the transfer
  }
  return length;
}

// libcurl's progress callback, about once a second: ends a transfer that has run out of time.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& t = *static_cast<Transfer*>(user);
  curl_off_t elapsed_us = 0;
  curl_easy_getinfo(t.curl, CURLINFO_TOTAL_TIME_T, &elapsed_us);
  // The announced length is known once the answer's headers are in.
  t.limit_s = transfer_limit_s(t.options, announced_length(t.curl));
  // Elapsed time is measured in microseconds, and a non-zero return aborts the transfer.
  t.too_slow = elapsed_us > curl_off_t{t.limit_s} * 1000000;
  return t.too_slow ? 1 : 0;
}

}  // namespace

// Example: total_timeout_s 60, min_bytes_per_s 100000 and 1000000 announced bytes give 60 + 10 =
// 70 s. With no announced length and max_bytes 5000000, the limit is 60 + 50 = 110 s.
long transfer_limit_s(const HttpGetOptions& options, std::optional<std::uint64_t> announced) {
  if (options.min_bytes_per_s == 0) return options.total_timeout_s;
  const std::uint64_t size = announced.value_or(options.max_bytes);
  return options.total_timeout_s + static_cast<long>((size + options.min_bytes_per_s - 1) / options.min_bytes_per_s);
}

void http_init() {
  // The static runs libcurl's global set-up only once and keeps its result, so a failed set-up
  // throws on every later call.
  static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (ready != CURLE_OK) throw UpdateError("cannot start the HTTP client");
}

HttpResponse http_get(const std::string& url, const HttpGetOptions& options) {
  check_transport(url, options.allow_insecure);
  http_init();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) throw UpdateError("cannot start the HTTP client");
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
  if (!options.accept.empty()) headers.reset(curl_slist_append(nullptr, ("Accept: " + options.accept).c_str()));

  HttpResponse response;
  Transfer transfer{options, curl, response};
  // Starts empty, so a failure that libcurl left no message for falls back to curl_easy_strerror.
  char error[CURL_ERROR_SIZE] = "";
  // A redirect may not leave the scheme the request started with (https never becomes http).
  const char* redirect_scheme = g_ascii_strncasecmp(url.c_str(), "http://", 7) == 0 ? "http" : "https";

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, options.allow_insecure ? "http,https" : "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirect_scheme);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for name look-ups
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
  // A transfer slower than 1 byte/s for a minute has stalled.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
  // The limit depends on the announced length, which is not known yet here, so the progress
  // callback enforces it instead of CURLOPT_TIMEOUT. Setting NOPROGRESS to 0 is what makes libcurl
  // call that callback.
  if (options.min_bytes_per_s > 0) {
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  } else if (options.total_timeout_s > 0) {
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.total_timeout_s);
  }
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
  if (!options.user_agent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, options.user_agent.c_str());
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);

  CURLcode code = curl_easy_perform(curl);
  response.status = status_of(curl);
  // The flags are checked before libcurl's code, because an abort by a callback shows up there
  // only as a generic write or callback error.
  if (transfer.too_large || code == CURLE_FILESIZE_EXCEEDED)
    throw UpdateError("the update server's answer is larger than " + std::to_string(options.max_bytes) + " bytes");
  if (transfer.callback_failed) throw UpdateError("the update request was abandoned");
  if (transfer.too_slow)
    throw UpdateError("the update server's answer took longer than " + std::to_string(transfer.limit_s) + " s");
  if (code != CURLE_OK)
    throw UpdateError(std::string("update request failed: ") + (error[0] ? error : curl_easy_strerror(code)));
  // An empty package still starts (and at once finishes) its download.
  if (response.status == 200 && !transfer.started && options.on_start) options.on_start(announced_length(curl));
  if (response.status != 200) response.body.clear();
  return response;
}

}  // namespace shell::updater
