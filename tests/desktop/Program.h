#pragma once
// The program under test, as the desktop suite works it: the Linux program, or Dorvane.exe under
// Wine. Both are X windows to the suite, so every scenario is written once against this driver;
// the driver starts its program, finds its windows and answers what only its platform can tell.
#include <X11/Xlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "XSession.h"

namespace e2e {

// A row of a popup menu on the screen, top to bottom; separators included.
struct MenuRow {
  int top, bottom;  // screen coordinates
  bool separator;
  int Middle() const { return (top + bottom) / 2; }
};

class Program {
 public:
  virtual ~Program() = default;

  // The program chosen for this run (RunSettings.h: "linux", the default, or "windows").
  static std::unique_ptr<Program> ForThisRun(XSession& session);
  // The program file of this run: the one its settings name (e.g. the one a package installs), or
  // else the one built here.
  static std::filesystem::path FileForThisRun(const std::filesystem::path& built);
  // Puts the suite's stand-in for the desktop's opener of addresses in a folder under the name
  // given; it writes down each call in opened.txt there.
  static void PlaceOpener(const std::filesystem::path& folder, const std::string& name);

  virtual std::string Name() const = 0;
  // The program file started.
  virtual std::filesystem::path File() const = 0;
  // Starts the program with these arguments; one process per call, stopped by the driver.
  virtual Process& Launch(const std::vector<std::string>& args = {},
                          const std::vector<std::string>& env = {}) = 0;
  // What the program answers to words it starts no clock for (--help, a refusal), and its end.
  struct Answer {
    std::optional<int> status;  // nothing: still running when the time was up
    std::string text;  // what it said: on a terminal (standard output when it ends with 0, standard
                       // error otherwise), or in its message box
    std::string stray;  // what else it said or showed, where it should not
  };
  virtual Answer AnswerTo(const std::vector<std::string>& words) = 0;
  // Starts the program with the system refusing it a timer, as when it is out of handles.
  virtual Process& LaunchRefusedATimer() = 0;
  // Waits until the program has its clock shown as the platform counts it, ready for the user.
  [[nodiscard]] virtual bool WaitUntilReady(::Window clock) const = 0;
  // The clock windows shown now, oldest first.
  virtual std::vector<::Window> Clocks() const = 0;
  // The colour the form is painted in (clBtnFace on this platform).
  virtual Rgb FormColour() const = 0;
  // The rows of the open popup menu, from the menu's own window.
  virtual std::vector<MenuRow> MenuRows(::Window menu) const = 0;
  // The columns of a menu row, from its left edge, where a radio mark is drawn (before the
  // caption).
  virtual std::pair<int, int> MarkColumns() const = 0;
  // Where the box's button with this caption ("OK", "Cancel") is, on the screen.
  virtual Point ButtonCentre(::Window box, const std::string& caption) const = 0;
  // The address Help should open, and the addresses the desktop was asked to open so far.
  virtual std::string HelpAddress() const = 0;
  virtual std::vector<std::string> OpenedAddresses() const = 0;
  // Another program of this platform showing an always-on-top white window there, titled
  // "cover", of the kind that can come over the clock; its X window.
  virtual ::Window ShowAlwaysOnTopWindow(const Rect& where) = 0;
  // Holds the program's clocks still (nothing they do happens until let go), where the platform
  // allows it, so that a scenario can set up what the clock then has to answer.
  virtual void Hold(bool held) = 0;
  // Another program of this platform with a text field, started and focused, for a user to type
  // into; then what it received.
  virtual ::Window StartTextEditor() = 0;
  virtual std::string TextTyped() const = 0;
};

}  // namespace e2e
