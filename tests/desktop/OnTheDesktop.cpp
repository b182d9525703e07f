/*
 * Turns polled conditions into gtest results whose failures carry the measured time and a last
 * reading, and plays a drag as pointer, button and key events. Both waits call the describer only
 * once they have failed, so its reading is taken slightly after the look that decided.
 */
#include "OnTheDesktop.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <thread>

namespace e2e {

namespace {
long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start)
      .count();
}
}  // namespace

testing::AssertionResult Eventually(const std::string& what, const std::function<bool()>& condition,
                                    std::chrono::milliseconds limit, const Describer& seen) {
  const auto start = std::chrono::steady_clock::now();
  if (WaitFor(condition, limit)) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "waited " << MillisecondsSince(start) << " ms for " << what;
  if (seen) failure << "; seen last: " << seen();
  return failure;
}

testing::AssertionResult HoldsFor(const std::string& what, const std::function<bool()>& condition,
                                  int ticks, const Describer& seen) {
  const auto start = std::chrono::steady_clock::now();
  const auto until = start + std::chrono::seconds(ticks);
  // With 3 ticks there are at most 15 looks, fewer when the condition is slow; with 0 ticks there
  // is none and the result is success.
  for (int look = 1; std::chrono::steady_clock::now() < until; ++look) {
    if (!condition()) {
      testing::AssertionResult failure = testing::AssertionFailure();
      failure << what << " stopped at look " << look << ", " << MillisecondsSince(start)
              << " ms into " << ticks << " ticks";
      if (seen) failure << "; that look saw: " << seen();
      return failure;
    }
    std::this_thread::sleep_for(200ms);
  }
  return testing::AssertionSuccess();
}

void OnTheDesktop::Drag(::Window window, int dx, int dy, const DragPace& pace,
                        const std::function<void()>& whileHeld) const {
  if (pace.steps < 1) throw std::invalid_argument("a drag takes one step or more");
  const Rect from = windows.Geometry(window);
  // Read once, before the press: the path stays fixed in root coordinates even as the window moves
  // along.
  const int x = from.x + pace.grip.x, y = from.y + pace.grip.y;
  Display* display = session.Dpy();
  const KeyCode key = pace.heldKey ? XKeysymToKeycode(display, pace.heldKey) : 0;
  input.MoveTo(x, y);
  // The key goes down before the button and up after it, so the whole drag happens with it held.
  if (key) XTestFakeKeyEvent(display, key, True, CurrentTime);
  input.Press(kLeft);
  for (int step = 1; step <= pace.steps; ++step) {
    std::this_thread::sleep_for(pace.pause);
    // Multiplying before dividing makes the last step land exactly on the end: dx 10 in 3 steps
    // gives 3, 6, 10.
    input.MoveTo(x + dx * step / pace.steps, y + dy * step / pace.steps);
  }
  if (whileHeld) whileHeld();
  std::this_thread::sleep_for(pace.hold);
  input.Release(kLeft);
  if (key) XTestFakeKeyEvent(display, key, False, CurrentTime);
  XSync(display, False);
}

}  // namespace e2e
