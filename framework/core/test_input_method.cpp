/*
 * Defines a GObject subclass of WebKit's input method context whose state is a heap preedit string
 * and a composing flag. test_input_method_preedit opens a composition and emits preedit changes.
 * test_input_method_commit and Enter close it through end_composition. get_preedit reports the
 * current text to WebKit as one underline, with the cursor at its end.
 */
#include "core/test_input_method.hpp"

#include <gdk/gdkkeysyms.h>

namespace shell {
namespace {

struct TestInputMethod {
  // The parent instance must come first so the GObject casts between the two types hold.
  WebKitInputMethodContext parent;
  // A pointer because GObject zero-fills instances without running C++ constructors; it is
  // allocated in init and deleted in finalize.
  std::string* preedit;
  bool composing;
};

struct TestInputMethodClass {
  WebKitInputMethodContextClass parent_class;
};

GType test_input_method_get_type();
G_DEFINE_TYPE(TestInputMethod, test_input_method, WEBKIT_TYPE_INPUT_METHOD_CONTEXT)

TestInputMethod* self_of(WebKitInputMethodContext* context) {
  return G_TYPE_CHECK_INSTANCE_CAST(context, test_input_method_get_type(), TestInputMethod);
}

void get_preedit(WebKitInputMethodContext* context, gchar** text, GList** underlines, guint* cursor_offset) {
  const std::string& preedit = *self_of(context)->preedit;
  // The length is in characters, not bytes: preedit "你好" is six bytes but gives an underline from
  // 0 to 2 and a cursor at 2.
  const auto length = static_cast<guint>(g_utf8_strlen(preedit.c_str(), -1));
  if (text) *text = g_strdup(preedit.c_str());
  // An empty preedit sends no underline.
  if (underlines) *underlines = length ? g_list_prepend(nullptr, webkit_input_method_underline_new(0, length)) : nullptr;
  if (cursor_offset) *cursor_offset = length;
}

// Ends the open composition with `text`. WebKit takes an empty preedit change that arrives while
// it hands a key to the input method for a cancelled composition and drops the commit before it,
// so a commit made for a key ends the preedit without one.
void end_composition(WebKitInputMethodContext* context, const std::string& text, bool for_key) {
  TestInputMethod* self = self_of(context);
  const bool was_composing = self->composing;
  self->preedit->clear();
  self->composing = false;
  g_signal_emit_by_name(context, "committed", text.c_str());
  // Without an open composition only the commit is sent, e.g. a commit with nothing typed emits no
  // preedit signals.
  if (!was_composing) return;
  if (!for_key) g_signal_emit_by_name(context, "preedit-changed");
  g_signal_emit_by_name(context, "preedit-finished");
}

gboolean filter_key_event(WebKitInputMethodContext* context, GdkEventKey* event) {
  TestInputMethod* self = self_of(context);
  const bool enter = event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter;
  if (!self->composing || !enter) return FALSE;
  if (event->type == GDK_KEY_PRESS) {
    // Copied first because end_composition clears the preedit this would otherwise refer to.
    const std::string text = *self->preedit;
    end_composition(context, text, true);
  }
  // Any Enter event that arrives while composing is reported as handled, so WebKit does not pass
  // it on to the page.
  return TRUE;
}

void finalize(GObject* object) {
  delete reinterpret_cast<TestInputMethod*>(object)->preedit;
  G_OBJECT_CLASS(test_input_method_parent_class)->finalize(object);
}

void test_input_method_init(TestInputMethod* self) {
  self->preedit = new std::string();
  self->composing = false;
}

void test_input_method_class_init(TestInputMethodClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = finalize;
  auto* context_class = WEBKIT_INPUT_METHOD_CONTEXT_CLASS(klass);
  context_class->get_preedit = get_preedit;
  context_class->filter_key_event = filter_key_event;
}

}  // namespace

WebKitInputMethodContext* test_input_method_new() {
  return WEBKIT_INPUT_METHOD_CONTEXT(g_object_new(test_input_method_get_type(), nullptr));
}

void test_input_method_preedit(WebKitInputMethodContext* context, const std::string& text) {
  TestInputMethod* self = self_of(context);
  if (!self->composing) {
    self->composing = true;
    g_signal_emit_by_name(context, "preedit-started");
  }
  *self->preedit = text;
  g_signal_emit_by_name(context, "preedit-changed");
}

void test_input_method_commit(WebKitInputMethodContext* context, const std::string& text) {
  end_composition(context, text, false);
}

}  // namespace shell
