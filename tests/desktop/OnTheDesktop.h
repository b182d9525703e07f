#pragma once
// The fixture every scenario derives from: a DesktopDriver (an X session under the run's window
// manager, with the run's program) and what a user does with it, written once: starting the clock,
// its menu, a drag, and waits whose failure says what was awaited and what was seen last.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "DesktopDriver.h"

namespace e2e {

// What a wait saw last (a geometry, the colours read), for its failure message.
using Describer = std::function<std::string()>;

// Waits for the condition, within the limit. On timeout the failure says what was awaited, for
// how long, and what the describer reads at that moment. No screen is saved here: the suite's
// listener keeps the whole screen at a scenario's first failure (SuiteMain.cpp).
[[nodiscard]] testing::AssertionResult Eventually(const std::string& what,
                                                  const std::function<bool()>& condition,
                                                  std::chrono::milliseconds limit = 30s,
                                                  const Describer& seen = {});

// Looks, every 200 ms, that the condition stays so for this many of the clock's ticks (a second
// each). Fails at the first look at which it does not hold, saying which look and what it saw.
[[nodiscard]] testing::AssertionResult HoldsFor(const std::string& what,
                                                const std::function<bool()>& condition, int ticks,
                                                const Describer& seen = {});

// How a left-button drag goes. By default: the window grabbed by its label, the pointer sent to
// the end in one move, released at once.
struct DragPace {
  int steps = 1;                       // equal moves from the press to the end
  std::chrono::milliseconds pause{0};  // before each move: a hand's pace
  std::chrono::milliseconds hold{0};   // after the last move, before the release
  Point grip{10, 5};                   // where the window is grabbed, from its top-left corner
  unsigned long heldKey = 0;  // a key held through it (XK_Alt_L: the window manager's move)
};

class OnTheDesktop : public testing::Test {
 protected:
  // The Xorg dummy server for monitors that change; an output scale of 2 for a user's 200 %
  // Wayland session (XSession).
  explicit OnTheDesktop(XServer server = XServer::Xvfb, int outputScale = 1)
      : desktop(server, outputScale) {}

  ::Window StartClock(const std::vector<std::string>& args = {},
                      const std::vector<std::string>& env = {}) {
    return desktop.StartClock(args, env);
  }
  ::Window OpenMenu(::Window clock) { return desktop.OpenMenu(clock); }
  void ChooseRow(::Window clock, int row) { desktop.ChooseRow(clock, row); }

  // One drag with the left button: pressed on the window at pace.grip, the pointer moved by
  // (dx, dy) in pace.steps, released. `whileHeld` runs after the last move, the button still
  // down (a look at the window on its way).
  void Drag(::Window window, int dx, int dy, const DragPace& pace = {},
            const std::function<void()>& whileHeld = {}) const;

  // The window's geometry when asked, for a wait's failure.
  Describer GeometryOf(::Window window) const {
    return [this, window] { return testing::PrintToString(windows.Geometry(window)); };
  }

  DesktopDriver desktop;
  XSession& session = desktop.Session();
  // The session's parts a scenario works with most: a user's hands and eyes, and the windows.
  const Input& input = session.Input();
  const Capture& capture = session.Capture();
  const XWindows& windows = session.Windows();
};

}  // namespace e2e
