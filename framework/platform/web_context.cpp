/*
 * Builds a WebKit context whose website data and cache live in per-application folders, and whose
 * two custom schemes are answered by handlers the caller supplies. read_request turns WebKit's
 * request into a SchemeRequest. handle passes it to the handler along with a completion callback,
 * and finish turns the returned SchemeResponse into WebKit's reply. The handler may answer after
 * handle returns, because the request stays referenced until the completion runs.
 */
#include "platform/web_context.hpp"

#include <glib.h>
#include <libsoup/soup.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/user_folders.hpp"

namespace shell {
namespace {

SchemeRequest read_request(WebKitURISchemeRequest* request) {
  SchemeRequest out;
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  // A request with no method is treated as GET.
  out.method = method ? method : "GET";
  out.path = webkit_uri_scheme_request_get_path(request);
  if (SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request)) {
    soup_message_headers_foreach(
        headers,
        [](const char* name, const char* value, gpointer data) {
          // Header names are lower-cased so lookups ignore case; when a name repeats, the value
          // visited last wins.
          std::string key(name);
          std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
          static_cast<SchemeRequest*>(data)->headers[key] = value;
        },
        &out);
  }
  // The body is fetched only when take_body is called, and the lambda holds its own reference, so
  // the request outlives read_request if the handler keeps take_body.
  std::shared_ptr<WebKitURISchemeRequest> held(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), g_object_unref);
  out.take_body = [held]() -> std::shared_ptr<GInputStream> {
    GInputStream* stream = webkit_uri_scheme_request_get_http_body(held.get());
    return stream ? std::shared_ptr<GInputStream>(stream, g_object_unref) : nullptr;
  };
  out.web_view = webkit_uri_scheme_request_get_web_view(request);
  return out;
}

void finish(WebKitURISchemeRequest* request, SchemeResponse response) {
  // The body moves to the heap and is wrapped by GBytes without a copy; the free function deletes
  // the vector once the memory stream drops the last reference.
  auto* held = new std::vector<std::uint8_t>(std::move(response.body));
  const auto size = static_cast<gint64>(held->size());
  GBytes* bytes = g_bytes_new_with_free_func(held->data(), held->size(),
                                             [](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); }, held);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, size);
  // No reason phrase is given, only the numeric status.
  webkit_uri_scheme_response_set_status(reply, static_cast<guint>(response.status), nullptr);
  if (!response.content_type.empty()) webkit_uri_scheme_response_set_content_type(reply, response.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  // The content type above decides how WebKit loads a document or script, but a fetch() sees only
  // these headers: without the header a page's fetch reads no type, and WebAssembly's streaming
  // compile refuses the response.
  if (!response.content_type.empty() && !soup_message_headers_get_one(headers, "Content-Type"))
    soup_message_headers_replace(headers, "Content-Type", response.content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(reply, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, reply);
  // These unrefs drop only this function's own references to the reply and the stream.
  g_object_unref(reply);
  g_object_unref(stream);
}

// data points at the assets_ or ipc_ member registered in the constructor; the extra reference
// keeps the request alive until the handler calls the completion, which may happen later.
void handle(WebKitURISchemeRequest* request, gpointer data) {
  auto& handler = *static_cast<SchemeHandler*>(data);
  g_object_ref(request);
  handler(read_request(request), [request](SchemeResponse response) {
    finish(request, std::move(response));
    g_object_unref(request);
  });
}

std::string app_folder(const char* base, const std::string& identifier) {
  // The unique_ptr frees GLib's string after it has been copied into the returned std::string.
  std::unique_ptr<char, decltype(&g_free)> path(g_build_filename(base, identifier.c_str(), nullptr), &g_free);
  return path.get();
}

}  // namespace

WebContext::WebContext(const std::string& identifier, SchemeHandler assets, SchemeHandler ipc)
    : assets_(std::move(assets)), ipc_(std::move(ipc)) {
  // The identifier "demo" gives $XDG_DATA_HOME/demo for lasting data and $XDG_CACHE_HOME/demo for
  // the cache.
  std::string data = app_data_dir(identifier);
  std::string cache = app_folder(g_get_user_cache_dir(), identifier);
  WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  context_ = webkit_web_context_new_with_website_data_manager(manager);
  // The context keeps its own reference to the manager, so this one is released.
  g_object_unref(manager);

  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
  // Secure and CORS-enabled, but not "local": local schemes stall page scripts.
  for (const char* scheme : {kAssetScheme, kIpcScheme}) {
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
  }
  // WebKit gets pointers to assets_ and ipc_ with no destroy notify, so these members must live as
  // long as context_, which the destructor releases.
  webkit_web_context_register_uri_scheme(context_, kAssetScheme, handle, &assets_, nullptr);
  webkit_web_context_register_uri_scheme(context_, kIpcScheme, handle, &ipc_, nullptr);
}

WebContext::~WebContext() { g_object_unref(context_); }

}  // namespace shell

