#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace shell {

// An input method that tests drive instead of a person, so that IME composition can be checked in
// the real web view: the test driver sets it on the web view (only under SHELL_TEST_DRIVER=1) and
// feeds it preedit and commit steps. Like a pinyin input method, it keeps Enter while a
// composition is open and commits the preedit text as typed.
WebKitInputMethodContext* test_input_method_new();

// Starts a composition when none is open, and shows `text` as its preedit.
void test_input_method_preedit(WebKitInputMethodContext* context, const std::string& text);

// Commits `text` (which may be empty) and ends the open composition.
void test_input_method_commit(WebKitInputMethodContext* context, const std::string& text);

}  // namespace shell
