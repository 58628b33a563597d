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
  // The body, still to be read (see read_request_body); empty when the request has none.
  std::shared_ptr<GInputStream> body;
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
