#pragma once
// Working the clock in an X session from a test: start it, open its menu, find its rows and the
// row with the mark, choose a row, and run a program to its end with what it printed.
#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "XSession.h"

namespace e2e {

// The menu's text rows, from 0 for the title: nine presets from 60 down to 5 minutes, the custom
// time, then the commands.
constexpr int kFirstDurationRow = 1, k30MinutesRow = 5, k5MinutesRow = 9, kCustomTimeRow = 10,
              kHelpRow = 11;

constexpr Rgb kClockBlue{0, 0, 255}, kClockRed{255, 0, 0}, kClockFace{240, 240, 240};

struct MenuBand {
  int top, bottom;
  bool line;  // a separator line across the menu, else a row of text
  int Middle() const { return (top + bottom) / 2; }
};

// The menu's rows, as seen: runs of text and runs of full-width lines between empty pixel rows.
std::vector<MenuBand> MenuBands(const Image& menu);

class ClockDriver {
 public:
  explicit ClockDriver(XSession& session) : session_(session) {}

  // Starts the program (one at a time: the clock is found by its window's name).
  void Launch(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
  // Waits for the clock's window to show; nothing if it did not.
  std::optional<::Window> WaitForClock();
  std::optional<::Window> Start(const std::vector<std::string>& argv,
                                const std::vector<std::string>& env = {});
  Process& Program() { return programs_.back(); }

  bool Shows(::Window clock, Rgb colour) const;
  bool WaitUntilShows(::Window clock, Rgb colour) const;
  // Waits for the text to change from what it is now, as it does at each tick.
  bool WaitForTick(::Window clock) const;

  // Right-clicks the clock and waits for its menu, drawn with all sixteen rows.
  std::optional<::Window> OpenMenu(::Window clock);
  // The text row (0 = the title) whose mark column is darkest: the one with the mark.
  int MarkedRow(::Window menu) const;
  void ChooseRow(::Window menu, int row);
  // A managed window with this title, pointed at so keys go to it.
  std::optional<::Window> WaitForWindowNamed(const std::string& title);

 private:
  XSession& session_;
  std::vector<Process> programs_;
};

struct Finished {
  std::optional<int> status;  // nothing: still running when the time was up
  std::string out, err;
};
// Runs a program with no display to its end and returns its exit status and output.
Finished RunToEnd(const std::vector<std::string>& argv);

}  // namespace e2e
