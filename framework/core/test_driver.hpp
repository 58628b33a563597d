#pragma once

namespace shell {

class App;
class Window;

// Whether this run is driven by a test: SHELL_TEST_DRIVER=1 in the environment.
bool test_driver_enabled();

// A line protocol on standard input and output that lets tests drive the real host:
// enabled only when SHELL_TEST_DRIVER=1. Each input line is a JSON object with an "id" and one of
//   "eval": the body of an async function run in the top frame; its JSON result is printed
//   "screenshot": a PNG path to save the visible web view to
//   "resize": [width, height] to ask the window for
//   "geometry": true, for the window's position, size and X window id
//   "ime": {"preedit": text} or {"commit": text}, a step of the test input method that the
//          driver sets on the web view in place of the system's (see test_input_method.hpp)
// Each answer and each page load is printed as one line: "@@driver " + JSON.
void attach_test_driver(App& app, Window& window);

}  // namespace shell
