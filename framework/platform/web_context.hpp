#pragma once
#include <string>

#include <webkit2/webkit2.h>

#include "platform/scheme_request.hpp"

namespace shell {

// The scheme of the application's pages and its fixed origin. The web view keys local storage
// and IndexedDB by origin, so these never change.
inline constexpr const char* kAssetScheme = "app";
inline constexpr const char* kAppOrigin = "app://localhost";
// The scheme the page's commands are posted to.
inline constexpr const char* kIpcScheme = "ipc";

// The web view's browsing context: persistent data folders named by the application
// identifier and the two URI schemes.
class WebContext {
 public:
  WebContext(const std::string& identifier, SchemeHandler assets, SchemeHandler ipc);
  ~WebContext();
  WebContext(const WebContext&) = delete;
  WebContext& operator=(const WebContext&) = delete;

  WebKitWebContext* get() const { return context_; }

 private:
  WebKitWebContext* context_ = nullptr;
  SchemeHandler assets_, ipc_;
};

}  // namespace shell
