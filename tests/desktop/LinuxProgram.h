#pragma once
// The Linux program, started directly: the one built here, or the file a run names. Its Help goes
// through xdg-open, which the suite's recording opener stands in for; the other program typed
// into is xev.
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "Program.h"

namespace e2e {

class LinuxProgram : public Program {
 public:
  explicit LinuxProgram(XSession& session);
  ~LinuxProgram() override;

  std::string Name() const override { return "linux"; }
  Process& Launch(const std::vector<std::string>& args = {},
                  const std::vector<std::string>& env = {}) override;
  std::filesystem::path File() const override { return file_; }
  Answer AnswerTo(const std::vector<std::string>& words) override;
  Process& LaunchRefusedATimer() override;
  [[nodiscard]] bool WaitUntilReady(::Window clock) const override;
  std::vector<::Window> Clocks() const override;
  Rgb FormColour() const override { return {240, 240, 240}; }
  std::vector<MenuRow> MenuRows(::Window menu) const override;
  Point ButtonCentre(::Window box, const std::string& caption) const override;
  std::pair<int, int> MarkColumns() const override { return {3, 22}; }
  std::string HelpAddress() const override;
  std::vector<std::string> OpenedAddresses() const override;
  ::Window ShowAlwaysOnTopWindow(const Rect& where) override;
  void Hold(bool held) override;
  ::Window StartTextEditor() override;
  std::string TextTyped() const override;

  pid_t LastPid() const { return programs_.back().Pid(); }

 private:
  XSession& session_;
  const XWindows& windows_;       // the session's
  std::filesystem::path file_;    // the program started
  std::filesystem::path folder_;  // the recording xdg-open and xev's log
  std::deque<Process> programs_;  // references to them stay valid
};

}  // namespace e2e
