#include "LinuxProgram.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace e2e {

namespace {

// A menu's rows, as seen: runs of text and runs of full-width lines between empty pixel rows.
std::vector<MenuRow> MenuBands(const Image& menu) {
  if (menu.Width() < 8 || menu.Height() < 8) return {};  // not drawn, or gone as it was read
  const Rgb background = menu.At(menu.Width() / 2, menu.Height() - 4);
  const std::vector<bool> shape = menu.Shape(background);
  constexpr int edge = 3;  // the menu's own frame
  const int inner = menu.Width() - 2 * edge;
  std::vector<MenuRow> bands;
  bool inBand = false;
  for (int y = edge; y < menu.Height() - edge; ++y) {
    int marked = 0;
    for (int x = edge; x < menu.Width() - edge; ++x)
      if (shape[static_cast<std::size_t>(y * menu.Width() + x)]) ++marked;
    const bool line = marked >= inner * 9 / 10;
    if (marked == 0) {
      inBand = false;
      continue;
    }
    if (!inBand || bands.back().separator != line) bands.push_back({y, y, line});
    bands.back().bottom = y;
    inBand = true;
  }
  return bands;
}

}  // namespace

LinuxProgram::LinuxProgram(XSession& session)
    : session_(session),
      windows_(session.Windows()),
      file_(FileForThisRun(DORVANE_PROGRAM)),
      folder_(std::filesystem::temp_directory_path() /
              ("dorvane-linux-" + std::to_string(getpid()))) {
  // The desktop's opener, as the program finds it on PATH.
  PlaceOpener(folder_, "xdg-open");
}

LinuxProgram::~LinuxProgram() {
  programs_.clear();  // stopped by PID while the session is still there
  std::filesystem::remove_all(folder_);
}

Process& LinuxProgram::Launch(const std::vector<std::string>& args,
                              const std::vector<std::string>& env) {
  std::vector<std::string> argv = {file_.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  const char* path = std::getenv("PATH");
  std::vector<std::string> environment = {"PATH=" + folder_.string() + ":" +
                                          (path ? path : "/usr/bin")};
  environment.insert(environment.end(), env.begin(), env.end());
  programs_.push_back(session_.Start(argv, environment));
  return programs_.back();
}

Program::Answer LinuxProgram::AnswerTo(const std::vector<std::string>& words) {
  const auto base = folder_ / "answer";
  // No display at all: a program that tried to open a window would fail with that instead. The
  // shell only sends the output to files; exec leaves the program's own exit status.
  std::vector<std::string> command = {
      "/bin/sh", "-c",
      "exec \"$0\" \"$@\" >'" + base.string() + ".out' 2>'" + base.string() + ".err'",
      file_.string()};
  command.insert(command.end(), words.begin(), words.end());
  Process program(command, {"DISPLAY="});
  Answer answer;
  if (!WaitFor([&] { return (answer.status = program.Poll()).has_value(); }, 10s))
    throw std::runtime_error("the program did not answer its command line and end within 10 s");
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string out = read(base.string() + ".out"), err = read(base.string() + ".err");
  answer.text = answer.status == 0 ? out : err;
  answer.stray = answer.status == 0 ? err : out;
  return answer;
}

Process& LinuxProgram::LaunchRefusedATimer() {
  // strace makes timerfd_create fail as it does when the process is out of file descriptors.
  programs_.push_back(session_.Start({"strace", "-o", "/dev/null", "-e", "trace=timerfd_create",
                                      "-e", "inject=timerfd_create:error=EMFILE", file_.string()}));
  return programs_.back();
}

bool LinuxProgram::WaitUntilReady(::Window) const {
  return true;  // FLTK maps the window once it is ready for events
}

std::vector<::Window> LinuxProgram::Clocks() const {
  std::vector<::Window> shown;
  for (::Window window : windows_.ClientsOfClass("Dorvane"))
    if (windows_.Viewable(window) && windows_.Title(window) == "Form1") shown.push_back(window);
  return shown;
}

std::vector<MenuRow> LinuxProgram::MenuRows(::Window menu) const {
  // FLTK's menu tells X nothing of its rows: they are read from its pixels.
  const Rect where = windows_.Geometry(menu);
  std::vector<MenuRow> rows;
  for (const MenuRow& band : MenuBands(session_.Capture().Window(menu)))
    rows.push_back({where.y + band.top, where.y + band.bottom, band.separator});
  return rows;
}

Point LinuxProgram::ButtonCentre(::Window box, const std::string& caption) const {
  // The boxes' buttons: 80 × 25, 10 pixels from the bottom; a message box's OK in the middle, the
  // dialog's OK then Cancel from the right edge.
  constexpr int width = 80, height = 25, margin = 10;
  const Rect r = windows_.Geometry(box);
  const int middle = r.y + r.height - margin - height / 2;
  if (caption == "Cancel") return {r.x + r.width - margin - width / 2, middle};
  if (windows_.Title(box) == "Dorvane") return {r.x + r.width / 2, middle};
  return {r.x + r.width - 2 * (width + margin) + width / 2, middle};
}

std::string LinuxProgram::HelpAddress() const {
  // The page the build copies beside the program; an installed program's is in its prefix.
  const auto folder = file_.parent_path();
  auto page = folder / "help/index.html";
  if (!std::filesystem::exists(page)) page = folder.parent_path() / "share/dorvane/help/index.html";
  return "file://" + page.lexically_normal().string();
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
  return windows_.ShowPlainWindow(where, 0xFFFFFFUL, "cover", XWindows::Stacking::Unmanaged);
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
        const auto found = windows_.ClientNamed("Event Tester");
        if (!found || !windows_.Viewable(*found)) return false;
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
