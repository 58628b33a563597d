#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <webkit2/webkit2.h>

namespace shell {

// A request to one of the application's URI schemes, read out of WebKit.
struct SchemeRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> headers;  // names in lower case
  // Takes the body out of WebKit, to be read with read_request_body; null when the request has none.
  // Asked for only once the request is known to be served: WebKit ends the program when asked for
  // the body of a Blob or a file, and nothing in the request tells such a body from bytes.
  std::function<std::shared_ptr<GInputStream>()> take_body;
  WebKitWebView* web_view = nullptr;
};

struct SchemeResponse {
  int status = 200;
  std::string content_type;
  std::vector<std::uint8_t> body;
  std::map<std::string, std::string> headers;
};

// Finishes the request; may be called later, on the main thread, exactly once.
using SchemeReply = std::function<void(SchemeResponse)>;
using SchemeHandler = std::function<void(SchemeRequest, SchemeReply)>;

}  // namespace shell
