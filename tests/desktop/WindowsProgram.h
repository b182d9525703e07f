#pragma once
// Dorvane.exe under Wine. Each scenario takes a Wine prefix that no other running scenario holds;
// the prefixes are made fresh once per test run (the first scenario to take one finds it missing
// and boots it on its own display) and kept between scenarios, with their Wine sessions; each
// scenario ends its own Windows programs, the desktop's explorer among them. The desktop's browser
// is a recording script; the other program typed into is Notepad. dorvane_probe, a console program
// in the same prefix, tells what Windows itself reports.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Program.h"

namespace e2e {

class WindowsProgram : public Program {
 public:
  explicit WindowsProgram(XSession& session);
  ~WindowsProgram() override;

  std::string Name() const override { return "windows"; }
  Process& Launch(const std::vector<std::string>& args = {},
                  const std::vector<std::string>& env = {}) override;
  std::filesystem::path File() const override { return exe_; }
  Answer AnswerTo(const std::vector<std::string>& words) override;
  Process& LaunchRefusedATimer() override;
  [[nodiscard]] bool WaitUntilReady(::Window clock) const override;
  std::vector<::Window> Clocks() const override;
  Rgb FormColour() const override { return formColour_; }
  std::vector<MenuRow> MenuRows(::Window menu) const override;
  Point ButtonCentre(::Window box, const std::string& caption) const override;
  std::pair<int, int> MarkColumns() const override { return {3, 15}; }
  std::string HelpAddress() const override;
  std::vector<std::string> OpenedAddresses() const override;
  ::Window ShowAlwaysOnTopWindow(const Rect& where) override;
  // Wine's programs wait on each other's messages through wineserver: a held clock could hold up
  // the other program too. The Windows clock is not held.
  void Hold(bool) override {}
  ::Window StartTextEditor() override;
  std::string TextTyped() const override;

  // Runs a Windows program of the prefix to its end; what it printed.
  std::string Run(const std::vector<std::string>& argv) const;
  // dorvane_probe's answer: its "key=value" lines (the first of each key).
  std::map<std::string, std::string> Probe(const std::vector<std::string>& args) const;
  // Every line of dorvane_probe's answer.
  std::vector<std::string> ProbeLines(const std::vector<std::string>& args) const;
  // Another program's slide show over the whole primary monitor, always on top, white; it takes
  // the top back (SetWindowPos(HWND_TOPMOST)) when activated and at each slide a click moves on
  // to. Returns its X window once shown.
  ::Window StartSlideShow();
  // What Wine's X driver did with the slide show's windows (their making, mapping and management,
  // and the keyboard's focus), as it traced it: for a scenario that fails to tell.
  std::string SlideShowTrace() const;
  // Ends the prefix's Wine session (every program in it), e.g. for a setting read at its start,
  // and starts a new one.
  void EndWineSession();

 private:
  // Starts a command of Wine's (wine, wineserver) in this run's prefix.
  Process StartUnderWine(const std::vector<std::string>& argv,
                         const std::vector<std::string>& env = {}) const;
  // Starts a Windows program under Wine and waits until one of its windows (as listed) shows.
  ::Window StartShowing(const std::vector<std::string>& argv,
                        const std::function<std::vector<::Window>()>& windows,
                        const std::string& what);
  void BootPrefixIfMissing();
  void KeepWineSession() const;
  // Keeps Wine's desktop open for the scenario, as Windows' shell keeps its own: Wine closes it a
  // second after the last program on it ends, and a program that starts just then never shows.
  void HoldDesktop();
  void EndScenarioPrograms() const;
  // Ends the prefix's Wine session: its server, its services and its desktop.
  void StopWineSession() const;

  XSession& session_;
  const XWindows& windows_;    // the session's
  std::filesystem::path exe_;  // the program started: the one built here, or the file a run names
  std::filesystem::path prefix_;
  Rgb formColour_{240, 240, 240};
  std::deque<Process> programs_;  // references to them stay valid
  Process desktopHolder_;         // HoldDesktop's
};

}  // namespace e2e
