#include "platform/srcdoc_guard.hpp"

#include <algorithm>

namespace shell {
namespace {

// The guard's scripts run in a world of their own: the page can neither see nor change them.
constexpr const char* kWorld = "srcdoc-guard";
constexpr const char* kShown = "srcdocShown";

void add_script(WebKitUserContentManager* scripts, const std::string& source, WebKitUserContentInjectedFrames frames) {
  WebKitUserScript* script = webkit_user_script_new_for_world(source.c_str(), frames,
                                                              WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kWorld,
                                                              nullptr, nullptr);
  webkit_user_content_manager_add_script(scripts, script);
  webkit_user_script_unref(script);
}

}  // namespace

// Both are held: the window may be destroyed before its guard is.
SrcdocGuard::SrcdocGuard(WebKitWebView* view)
    : view_(WEBKIT_WEB_VIEW(g_object_ref(view))),
      scripts_(WEBKIT_USER_CONTENT_MANAGER(g_object_ref(webkit_web_view_get_user_content_manager(view)))) {
  char* token = g_uuid_string_random();
  token_ = token;
  g_free(token);
  // The top document holds on "beforeunload" while srcdoc navigations are under way (the host
  // sets the count before it lets each one go on, so it is there when its navigation asks).
  add_script(scripts_,
             "let srcdocUnderWay = 0; addEventListener('beforeunload', (event) => { if (srcdocUnderWay > 0) {"
             " event.preventDefault(); event.returnValue = '" + token_ + "'; } });",
             WEBKIT_USER_CONTENT_INJECT_TOP_FRAME);
  // A frame that shows its srcdoc document says so: that navigation has ended.
  add_script(scripts_,
             std::string("if (window !== top && location.href.startsWith('about:srcdoc')) "
                         "window.webkit.messageHandlers.") + kShown + ".postMessage(null);",
             WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES);
  g_signal_connect(scripts_, (std::string("script-message-received::") + kShown).c_str(),
                   G_CALLBACK(+[](WebKitUserContentManager*, gpointer, SrcdocGuard* self) {
                     self->set_under_way(self->under_way_ - 1);
                   }),
                   this);
  webkit_user_content_manager_register_script_message_handler_in_world(scripts_, kShown, kWorld);
  g_signal_connect(view_, "script-dialog", G_CALLBACK(on_script_dialog), this);
}

SrcdocGuard::~SrcdocGuard() {
  g_signal_handlers_disconnect_by_data(scripts_, this);
  g_signal_handlers_disconnect_by_data(view_, this);
  g_object_unref(scripts_);
  g_object_unref(view_);
}

void SrcdocGuard::allow(WebKitPolicyDecision* decision) {
  // The count reaches the page before the answer: WebKit delivers both in the order they were sent.
  set_under_way(under_way_ + 1);
  webkit_policy_decision_use(decision);
}

void SrcdocGuard::top_frame_committed() { under_way_ = 0; }

void SrcdocGuard::set_under_way(int count) {
  under_way_ = std::max(count, 0);
  const std::string script = "srcdocUnderWay = " + std::to_string(under_way_) + ";";
  webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, kWorld, nullptr, nullptr, nullptr, nullptr);
}

// The guard's own question: the top frame was about to leave for a srcdoc document. It stays.
gboolean SrcdocGuard::on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, SrcdocGuard* self) {
  if (webkit_script_dialog_get_dialog_type(dialog) != WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM ||
      self->token_ != webkit_script_dialog_get_message(dialog))
    return FALSE;
  webkit_script_dialog_confirm_set_confirmed(dialog, FALSE);
  self->set_under_way(self->under_way_ - 1);
  return TRUE;
}

}  // namespace shell
