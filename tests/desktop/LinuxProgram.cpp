#include "LinuxProgram.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "ClockDriver.h"

namespace e2e {

LinuxProgram::LinuxProgram(XSession& session)
    : session_(session),
      folder_(std::filesystem::temp_directory_path() /
              ("dorvane-linux-" + std::to_string(getpid()))) {
  std::filesystem::create_directories(folder_);
  // The desktop's opener, as the program finds it on PATH: it writes down what it was asked.
  const auto record = folder_ / "opened.txt";
  std::ofstream script(folder_ / "xdg-open");
  script << "#!/bin/sh\necho \"$*\" >> '" << record.string() << "'\n";
  script.close();
  std::filesystem::permissions(folder_ / "xdg-open", std::filesystem::perms::owner_all);
}

LinuxProgram::~LinuxProgram() {
  programs_.clear();  // stopped by PID while the session is still there
  std::filesystem::remove_all(folder_);
}

Process& LinuxProgram::Launch(const std::vector<std::string>& args,
                              const std::vector<std::string>& env) {
  std::vector<std::string> argv = {DORVANE_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  const char* path = std::getenv("PATH");
  std::vector<std::string> environment = {"PATH=" + folder_.string() + ":" +
                                          (path ? path : "/usr/bin")};
  environment.insert(environment.end(), env.begin(), env.end());
  programs_.push_back(session_.Start(argv, environment));
  return programs_.back();
}

Process& LinuxProgram::LaunchRefusedATimer() {
  // strace makes timerfd_create fail as it does when the process is out of file descriptors.
  programs_.push_back(
      session_.Start({"strace", "-o", "/dev/null", "-e", "trace=timerfd_create", "-e",
                      "inject=timerfd_create:error=EMFILE", DORVANE_PROGRAM}));
  return programs_.back();
}

bool LinuxProgram::WaitUntilReady(::Window) const {
  return true;  // FLTK maps the window once it is ready for events
}

std::vector<::Window> LinuxProgram::Clocks() const {
  std::vector<::Window> shown;
  for (::Window window : session_.ClientsOfClass("Dorvane"))
    if (session_.Viewable(window) && session_.Title(window) == "Form1") shown.push_back(window);
  return shown;
}

std::vector<MenuRow> LinuxProgram::MenuRows(::Window menu) const {
  // FLTK's menu tells X nothing of its rows: they are read from its pixels.
  const Rect where = session_.Geometry(menu);
  std::vector<MenuRow> rows;
  for (const MenuBand& band : MenuBands(session_.CaptureWindow(menu)))
    rows.push_back({where.y + band.top, where.y + band.bottom, band.line});
  return rows;
}

Point LinuxProgram::ButtonCentre(::Window box, const std::string& caption) const {
  // The boxes' buttons: 80 × 25, 10 pixels from the bottom; a message box's OK in the middle, the
  // dialog's OK then Cancel from the right edge.
  constexpr int width = 80, height = 25, margin = 10;
  const Rect r = session_.Geometry(box);
  const int middle = r.y + r.height - margin - height / 2;
  if (caption == "Cancel") return {r.x + r.width - margin - width / 2, middle};
  if (session_.Title(box) == "Dorvane") return {r.x + r.width / 2, middle};
  return {r.x + r.width - 2 * (width + margin) + width / 2, middle};
}

std::string LinuxProgram::HelpAddress() const {
  // The page the build copies beside the program.
  return "file://" + (std::filesystem::path(DORVANE_PROGRAM).parent_path() / "help/index.html")
                         .lexically_normal()
                         .string();
}

std::vector<std::string> LinuxProgram::OpenedAddresses() const {
  std::ifstream in(folder_ / "opened.txt");
  std::vector<std::string> addresses;
  for (std::string line; std::getline(in, line);) addresses.push_back(line);
  return addresses;
}

::Window LinuxProgram::ShowAlwaysOnTopWindow(const Rect& where) {
  // No window manager stacks anything over the clock, which it does not manage: what can come
  // over it is another window no window manager manages, such as another program's on-screen
  // display, mapped on top.
  return session_.ShowPlainWindow(where, 0xFFFFFFUL, "cover", XSession::Stacking::Unmanaged);
}

void LinuxProgram::Hold(bool held) {
  for (Process& program : programs_)
    if (!program.Poll()) kill(program.Pid(), held ? SIGSTOP : SIGCONT);
}

::Window LinuxProgram::StartTextEditor() {
  // xev writes down every key it gets.
  const std::string log = (folder_ / "typed.txt").string();
  programs_.push_back(session_.Start(
      {"sh", "-c", "exec xev -geometry 400x300+100+100 -event keyboard >'" + log + "'"}));
  ::Window editor = 0;
  if (!WaitFor([&] {
        const auto found = session_.ClientNamed("Event Tester");
        if (!found || !session_.Viewable(*found)) return false;
        editor = *found;
        return true;
      }))
    throw std::runtime_error("xev did not show");
  return editor;
}

std::string LinuxProgram::TextTyped() const {
  std::ifstream in(folder_ / "typed.txt");
  std::string text, line;
  bool press = false;
  // A key press, then its text: XLookupString gives 1 bytes: (61) "a"
  static const std::regex lookup(R"x(XLookupString gives 1 bytes: \([0-9a-f]+\) "(.)")x");
  while (std::getline(in, line)) {
    if (line.rfind("KeyPress event", 0) == 0) press = true;
    if (line.rfind("KeyRelease event", 0) == 0) press = false;
    std::smatch match;
    if (press && std::regex_search(line, match, lookup)) text += match[1].str();
  }
  return text;
}

}  // namespace e2e
