#pragma once
// What every scenario starts from: an X session under the run's window manager and the run's
// program, with a user's ways of working the clock (its menu rows, its boxes) and of reading it
// (colours and ticks from its own pixels).
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuRows.h"
#include "Program.h"
#include "XSession.h"

namespace e2e {

constexpr Rgb kBlue{0, 0, 255}, kGreen{0, 128, 0}, kRed{255, 0, 0};
constexpr unsigned kLeft = 1, kRight = 3;
using namespace menu_rows;
constexpr const char* kQueryTitle = "Please enter the countdown number of minutes.";
constexpr const char* kBoxTitle = "Dorvane";

class DesktopDriver {
 public:
  // At an output scale of 2 under a Wayland compositor: a user's 200 % session (XSession).
  explicit DesktopDriver(XServer server = XServer::Xvfb, int outputScale = 1);
  ~DesktopDriver();

  XSession& Session() { return *session_; }
  Program& TheProgram() { return *program_; }

  // Starts the program and waits for its clock to show; returns the clock's window.
  ::Window StartClock(const std::vector<std::string>& args = {},
                      const std::vector<std::string>& env = {});
  // The same in two steps, for what comes before the clock (a warning box).
  Process& Launch(const std::vector<std::string>& args = {},
                  const std::vector<std::string>& env = {});
  ::Window WaitForClock();
  Process& LastStarted() { return *last_; }

  Image Face(::Window clock) const { return capture_.Window(clock); }
  bool Shows(::Window clock, Rgb colour) const { return Face(clock).Count(colour) >= 10; }
  [[nodiscard]] bool WaitUntilShows(::Window clock, Rgb colour) const;
  // Waits for the text to change from what it is now, as it does at each tick.
  [[nodiscard]] bool WaitForTick(::Window clock) const;
  void PointAt(::Window window) const;

  // Right-clicks the clock and returns its menu once drawn with all sixteen rows.
  ::Window OpenMenu(::Window clock);
  std::vector<MenuRow> Rows(::Window menu) const { return program_->MenuRows(menu); }
  // Opens the menu and clicks the row (counted with the separators).
  void ChooseRow(::Window clock, int row);
  // The duration row with the most ink in its mark column: the one with the mark.
  int MarkedRow(::Window menu) const;
  // The menu's width on the screen.
  int MenuWidth(::Window menu) const { return windows_.Geometry(menu).width; }
  void CloseMenu(::Window menu);

  // Waits for a managed window with this title, then points at it so keys go to it.
  ::Window WaitForWindowNamed(const std::string& title);
  // The keys go to a box once the window manager has given it the focus.
  [[nodiscard]] bool WaitForFocus(::Window window) const;
  // A box is gone once it is hidden and the window manager has moved the focus off it; a person's
  // next click comes later still. (Under mutter the focus moves a moment after the box hides: a
  // menu opened in that moment is closed by it.)
  [[nodiscard]] bool WaitUntilGone(::Window box) const;
  // The custom-time dialog, its text typed and confirmed.
  void EnterMinutes(::Window clock, const std::string& minutes);

 private:
  std::unique_ptr<XSession> session_;
  // The session's parts the driver works with.
  const Input& input_;
  const Capture& capture_;
  const XWindows& windows_;
  std::unique_ptr<Program> program_;
  Process* last_ = nullptr;
  std::size_t clocksBefore_ = 0;  // shown when the last program was started
};

// Stacking position among the root window's children (higher is nearer the top) of the window's
// top-level ancestor, its frame under a reparenting window manager; -1 for a window gone.
int StackPosition(Display* display, ::Window window);

}  // namespace e2e
