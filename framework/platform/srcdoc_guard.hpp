#pragma once
#include <string>

#include <webkit2/webkit2.h>

namespace shell {

// Keeps the top frame from committing an about:srcdoc document, while frames inside the page keep
// theirs. Such a document has nothing to load, so it replaces the page at once, before the
// window's other checks can stop it; and WebKit does not say which frame a navigation is for.
// What it does do: a navigation of the top frame asks the top document's "beforeunload" first
// (once the writer has used the page), a frame's navigation does not. So while a srcdoc navigation
// is under way, a listener of our own in the top document, out of the page's reach, holds the
// document, and the host answers that "stay".
class SrcdocGuard {
 public:
  explicit SrcdocGuard(WebKitWebView* view);
  ~SrcdocGuard();
  SrcdocGuard(const SrcdocGuard&) = delete;
  SrcdocGuard& operator=(const SrcdocGuard&) = delete;

  // Lets a navigation to about:srcdoc go on, for whichever frame it is.
  void allow(WebKitPolicyDecision* decision);
  // The top frame shows a new document: no navigation is held for it any more.
  void top_frame_committed();

 private:
  void set_under_way(int count);
  static gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, SrcdocGuard* self);

  WebKitWebView* view_;
  WebKitUserContentManager* scripts_;
  std::string token_;  // marks the guard's own "beforeunload" answer; the page never sees it
  int under_way_ = 0;  // srcdoc navigations let go on and not yet ended
};

}  // namespace shell
