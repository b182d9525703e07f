#include "WindowsProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace e2e {

namespace {

// An exclusive lock on a file, waited for, and held until it goes (or, when never let go, until
// the process ends). Not inherited: Wine's session outlives a scenario and must not keep a lock.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file)
      : fd_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ < 0) throw std::runtime_error("cannot open " + file.string());
    if (flock(fd_, LOCK_EX) != 0) {
      close(fd_);
      throw std::runtime_error("cannot lock " + file.string());
    }
  }
  ~FileLock() { close(fd_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
};

// The id of the Wine session slot ctest allocated to the test, from its variable
// CTEST_RESOURCE_GROUP_0_WINE ("id:ID,slots:1"); nothing outside ctest.
std::optional<std::string> WineSlotHandedOn(const char* allocation) {
  if (!allocation) return std::nullopt;
  const std::string text = allocation;
  const auto comma = text.find(',');
  if (text.rfind("id:", 0) != 0 || comma == std::string::npos || comma == 3)
    throw std::runtime_error("ctest handed an unreadable Wine session slot: " + text);
  return text.substr(3, comma - 3);
}

// The Wine prefix of this scenario: the one of the Wine session slot ctest handed it (the dev
// test preset's resources, suite-slots.json), which no other running scenario holds, so that
// scenarios under Wine run side by side (a Wine session, and a second instance of the clock, is
// per prefix). Run by hand, outside ctest, a scenario takes the prefix "by-hand", one such run at
// a time. The prefixes are emptied once per test run; each is booted by the first scenario that
// takes it, and kept by the next ones.
std::filesystem::path WineFolder() {
  static const std::filesystem::path held = [] {
    const std::optional<std::string> slot =
        WineSlotHandedOn(std::getenv("CTEST_RESOURCE_GROUP_0_WINE"));
    const auto folder = std::filesystem::path(DORVANE_WINE_FOLDER) /
                        (slot ? "slot" + *slot : std::string("by-hand"));
    std::filesystem::create_directories(folder);
    if (!slot) static const FileLock byHand(folder / "held");
    return folder;
  }();
  return held;
}

struct WineProcess {
  pid_t pid;
  std::string command;  // its command line, the arguments joined by spaces
};

// The processes running in a Wine prefix: those whose environment names it.
std::vector<WineProcess> WineProcessesOf(const std::filesystem::path& prefix) {
  const std::string wanted = "WINEPREFIX=" + prefix.string();
  std::vector<WineProcess> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream environment(entry.path() / "environ");
    bool inPrefix = false;
    for (std::string variable; std::getline(environment, variable, '\0');)
      if (variable == wanted) inPrefix = true;
    if (!inPrefix) continue;
    std::ifstream arguments(entry.path() / "cmdline");
    std::string command;
    for (std::string argument; std::getline(arguments, argument, '\0');) command += argument + " ";
    // An ended process not yet reaped has no command line left: it no longer runs.
    if (!command.empty()) found.push_back({std::stoi(name), command});
  }
  return found;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

WindowsProgram::WindowsProgram(XSession& session)
    : session_(session),
      windows_(session.Windows()),
      exe_(FileForThisRun(DORVANE_EXE)),
      prefix_(WineFolder() / "prefix") {
  BootPrefixIfMissing();
  KeepWineSession();
  HoldDesktop();
  std::filesystem::remove(WineFolder() / "opened.txt");
  // The form's colour is the system's button face, read as a program sees it.
  std::istringstream rgb(Probe({"colours"})["face"]);
  char comma;
  rgb >> formColour_.r >> comma >> formColour_.g >> comma >> formColour_.b;
}

WindowsProgram::~WindowsProgram() {
  programs_.clear();
  EndScenarioPrograms();
  // Wine's session ends with the scenario too. Its desktop would outlive the explorer that held it
  // on this scenario's X server, and with it the X windows it names, such as the window a
  // full-screen program's pointer is kept in: on the next scenario's server such a window is
  // another one or none (seen: the slide show ended on an X error when it first took the focus).
  StopWineSession();
}

Process WindowsProgram::StartUnderWine(const std::vector<std::string>& argv,
                                       const std::vector<std::string>& env) const {
  // The project's Wine settings are the script's; the prefix is this run's.
  std::vector<std::string> command = {DORVANE_SOURCE "/scripts/wine.sh"};
  command.insert(command.end(), argv.begin(), argv.end());
  std::vector<std::string> environment = {"WINEPREFIX=" + prefix_.string()};
  environment.insert(environment.end(), env.begin(), env.end());
  return session_.Start(command, environment);
}

void WindowsProgram::BootPrefixIfMissing() {
  const auto booted = prefix_ / "booted";
  if (std::filesystem::exists(booted)) return;
  // One prefix boots at a time: booting takes all the processor it gets, and scenarios running
  // beside several boots would find their programs too slow to answer.
  const auto lockFile = std::filesystem::path(DORVANE_WINE_FOLDER) / "booting";
  const FileLock booting(lockFile);
  std::filesystem::remove_all(prefix_);
  std::filesystem::create_directories(prefix_);
  // Booted with a display, or its Wine session could not make windows.
  Run({"wineboot", "--init"});
  PlaceOpener(WineFolder(), "browser.sh");
  Run({"wine", "reg", "add", "HKCU\\Software\\Wine\\WineBrowser", "/v", "Browsers", "/t", "REG_SZ",
       "/d", (WineFolder() / "browser.sh").string(), "/f"});
  // A fresh prefix knows no .html files; on a Windows desktop they open in the browser.
  Run({"wine", "reg", "add", "HKCR\\.html", "/ve", "/t", "REG_SZ", "/d", "htmlfile", "/f"});
  // Wine activates its theme (the system's colours among it) as the first program with the
  // common controls starts: done here, so that every scenario finds the prefix as a user's is.
  Run({"wine", DORVANE_PROBE, "colours"});
  std::ofstream(booted) << "ok\n";
}

std::string WindowsProgram::Run(const std::vector<std::string>& argv) const {
  const auto out = WineFolder() / ("out-" + std::to_string(getpid()) + ".txt");
  const auto err = WineFolder() / ("err-" + std::to_string(getpid()) + ".txt");
  std::vector<std::string> command = {
      "/bin/sh", "-c",
      // Wine's errors are kept for a program that fails without a word.
      "WINEDEBUG=-all,err+all exec \"$0\" \"$@\" >'" + out.string() + "' 2>'" + err.string() + "'"};
  command.insert(command.end(), argv.begin(), argv.end());
  Process program = StartUnderWine(command);
  if (!WaitFor([&] { return program.Poll().has_value(); }, 120s))
    throw std::runtime_error("Wine did not finish " + argv.front());
  std::string text = ReadAll(out);
  // A program that failed without a word: what Wine said of it goes to the log.
  if (text.empty() && *program.Poll() != 0) {
    std::string said = ReadAll(err);
    std::cerr << "(" << argv.back() << " under Wine ended with " << *program.Poll()
              << " and printed nothing; Wine said: " << said.substr(0, 2000) << ")\n";
  }
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return text;
}

std::vector<std::string> WindowsProgram::ProbeLines(const std::vector<std::string>& args) const {
  std::vector<std::string> argv = {"wine", DORVANE_PROBE};
  argv.insert(argv.end(), args.begin(), args.end());
  std::istringstream text(Run(argv));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

std::map<std::string, std::string> WindowsProgram::Probe(
    const std::vector<std::string>& args) const {
  std::map<std::string, std::string> facts;
  for (const std::string& line : ProbeLines(args)) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) facts.emplace(line.substr(0, equals), line.substr(equals + 1));
  }
  return facts;
}

void WindowsProgram::KeepWineSession() const {
  // Wine's session (its server and services) takes a second or more to start, so one is kept for
  // the whole scenario, whose programs come and go: it ends with the scenario (StopWineSession),
  // or a minute after the last of its programs. Where one already runs this server exits at once,
  // and the running one is kept.
  Process server = StartUnderWine({"wineserver", "-p60"});
  if (!WaitFor([&] { return server.Poll().has_value(); }, 20s))
    throw std::runtime_error("wineserver did not start");
}

void WindowsProgram::HoldDesktop() {
  // Seen: the clock started a second after the last program on the desktop ended hung without a
  // window, or ended at once with status 1. The probe that holds the desktop says so in a file.
  // A desktop still closing as the scenario starts (seen before each scenario had a session of its
  // own; still so after a scenario that ended before its session did) gives a probe no desktop to
  // hold: it ends, and is started again.
  const auto held = WineFolder() / "desktop-held";
  const auto giveUp = std::chrono::steady_clock::now() + 60s;
  for (int tries = 1;; ++tries) {
    std::filesystem::remove(held);
    desktopHolder_ = StartUnderWine({"wine", DORVANE_PROBE, "hold-desktop", "Z:" + held.string()});
    const bool answered = WaitFor(
        [&] { return std::filesystem::exists(held) || desktopHolder_.Poll().has_value(); }, 60s);
    if (std::filesystem::exists(held)) return;
    if (!answered || std::chrono::steady_clock::now() > giveUp)
      throw std::runtime_error("Wine's desktop could not be held for the scenario in " +
                               std::to_string(tries) + " tries");
  }
}

void WindowsProgram::EndScenarioPrograms() const {
  // Every Windows program of the prefix but the session's services ends with the scenario: the
  // explorer, which holds Wine's desktop on this scenario's display, and anything the scenario's
  // programs started. The next scenario's programs start a desktop of their own.
  static const std::vector<std::string> kServices = {"services.exe", "winedevice.exe",
                                                     "plugplay.exe", "svchost.exe", "rpcss.exe"};
  const auto scenarioPrograms = [&] {
    std::vector<pid_t> found;
    for (const WineProcess& process : WineProcessesOf(prefix_)) {
      const bool service = std::any_of(kServices.begin(), kServices.end(), [&](const auto& name) {
        return process.command.find("\\system32\\" + name) != std::string::npos;
      });
      if (!service && process.command.find("wineserver") == std::string::npos)
        found.push_back(process.pid);
    }
    return found;
  };
  for (pid_t pid : scenarioPrograms()) kill(pid, SIGKILL);
  if (!WaitFor([&] { return scenarioPrograms().empty(); }, 20s))
    throw std::runtime_error("a Windows program of the scenario did not end");
}

void WindowsProgram::StopWineSession() const {
  // "wineserver -k" fails where none runs: only that it ends is awaited.
  Process stop = StartUnderWine({"wineserver", "-k"});
  if (!WaitFor([&] { return stop.Poll().has_value(); }, 20s))
    throw std::runtime_error("wineserver -k did not end within 20 s");
  Process wait = StartUnderWine({"wineserver", "-w"});
  if (!WaitFor([&] { return wait.Poll().has_value(); }, 20s))
    throw std::runtime_error("Wine's session did not end within 20 s (wineserver -w)");
}

void WindowsProgram::EndWineSession() {
  StopWineSession();
  KeepWineSession();
  HoldDesktop();
}

Process& WindowsProgram::Launch(const std::vector<std::string>& args,
                                const std::vector<std::string>& env) {
  std::vector<std::string> argv = {"wine", exe_.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  programs_.push_back(StartUnderWine(argv, env));
  return programs_.back();
}

Program::Answer WindowsProgram::AnswerTo(const std::vector<std::string>& words) {
  // A program for the Windows desktop has no terminal: it answers in a message box.
  Process& program = Launch(words);
  Answer answer;
  const bool boxShown = WaitFor([&] {
    for (::Window box : windows_.ClientsNamed("Dorvane"))
      if (windows_.Viewable(box)) return true;
    return program.Poll().has_value();
  });
  if (!boxShown || program.Poll()) {
    answer.status = program.Poll();
    answer.stray = "no message box";
    return answer;
  }
  for (const std::string& line : ProbeLines({"dialog"})) {
    // The box's text, its lines joined by "|"; the icon is a text-less Static before it.
    const std::string control = "control=Static:";
    if (line.rfind(control, 0) != 0 || line.size() == control.size()) continue;
    for (char c : line.substr(control.size())) answer.text += c == '|' ? '\n' : c;
    break;
  }
  if (const std::string forms = Probe({"count"})["forms"]; forms != "0")
    answer.stray = forms + " clocks shown beside the box";
  ProbeLines({"close-dialog"});
  if (!WaitFor([&] { return (answer.status = program.Poll()).has_value(); }, 20s))
    throw std::runtime_error("the program did not end within 20 s of its answer's box closing");
  return answer;
}

Process& WindowsProgram::LaunchRefusedATimer() {
  throw std::runtime_error("Wine offers no way to refuse one program its timer");
}

bool WindowsProgram::WaitUntilReady(::Window) const {
  // Wine maps the X window before the program has finished showing it.
  return WaitFor([&] { return Probe({"window"})["visible"] == "1"; });
}

std::vector<::Window> WindowsProgram::Clocks() const {
  std::vector<::Window> shown;
  for (::Window window : windows_.ClientsNamed("Form1"))
    if (windows_.Viewable(window)) shown.push_back(window);
  return shown;
}

std::vector<MenuRow> WindowsProgram::MenuRows(::Window menu) const {
  // Wine's menu rows are placed by its metrics: a 3-pixel frame, 9-pixel separators and rows of
  // text of one height. Which row is a separator is read from the pixels: a line across it.
  static const std::vector<int> kSeparatorRows = {1, 12};
  const Rect where = windows_.Geometry(menu);
  const Image image = session_.Capture().Window(menu);
  if (image.Width() == 0) return {};
  const std::vector<bool> shape = image.Shape(image.At(image.Width() / 2, image.Height() - 4));
  const auto widestRun = [&](int top, int bottom) {
    int widest = 0;
    for (int y = top; y <= bottom && y < image.Height(); ++y) {
      int marked = 0;
      for (int x = 3; x < image.Width() - 3; ++x)
        if (shape[static_cast<std::size_t>(y * image.Width() + x)]) ++marked;
      widest = std::max(widest, marked);
    }
    return widest;
  };
  const int textHeight = (where.height - 6 - 2 * 9) / 14;
  std::vector<MenuRow> rows;
  int y = 3;
  for (int row = 0; row < 16; ++row) {
    const bool placedAsSeparator =
        std::find(kSeparatorRows.begin(), kSeparatorRows.end(), row) != kSeparatorRows.end();
    const int height = placedAsSeparator ? 9 : textHeight;
    const bool line = widestRun(y, y + height - 1) >= (image.Width() - 6) * 6 / 10;
    rows.push_back({where.y + y, where.y + y + height - 1, line});
    y += height;
  }
  return rows;
}

Point WindowsProgram::ButtonCentre(::Window, const std::string& caption) const {
  // Windows tells: button_rect=OK:left,top,right,bottom
  for (const std::string& line : ProbeLines({"dialog"})) {
    const std::string key = "button_rect=" + caption + ":";
    int left, top, right, bottom;
    if (line.rfind(key, 0) == 0 &&
        std::sscanf(line.c_str() + key.size(), "%d,%d,%d,%d", &left, &top, &right, &bottom) == 4)
      return {(left + right) / 2, (top + bottom) / 2};
  }
  throw std::runtime_error("the box has no button " + caption);
}

std::string WindowsProgram::HelpAddress() const {
  // The page the build copies beside the program, as Wine hands it to the desktop's browser.
  const std::string page = (exe_.parent_path() / "help/index.html").lexically_normal().string();
  std::string address = "file://";
  for (char c : page) address += c == ' ' ? std::string("%20") : std::string(1, c);
  return address;
}

std::vector<std::string> WindowsProgram::OpenedAddresses() const {
  std::istringstream in(ReadAll(WineFolder() / "opened.txt"));
  std::vector<std::string> addresses;
  for (std::string line; std::getline(in, line);) addresses.push_back(line);
  return addresses;
}

::Window WindowsProgram::StartShowing(const std::vector<std::string>& argv,
                                      const std::function<std::vector<::Window>()>& windows,
                                      const std::string& what) {
  programs_.push_back(StartUnderWine(argv));
  ::Window shown = 0;
  if (!WaitFor([&] {
        for (::Window window : windows())
          if (windows_.Viewable(window)) shown = window;
        return shown != 0;
      }))
    throw std::runtime_error(what + " did not show");
  return shown;
}

::Window WindowsProgram::ShowAlwaysOnTopWindow(const Rect& where) {
  // A Windows program's: Wine keeps the stacking of its own windows, not of others'.
  return StartShowing(
      {"wine", DORVANE_PROBE, "cover", std::to_string(where.x), std::to_string(where.y),
       std::to_string(where.width), std::to_string(where.height)},
      [&] { return windows_.ClientsNamed("cover"); }, "the always-on-top window");
}

::Window WindowsProgram::StartSlideShow() {
  // Wine names its X window's class after the program file.
  const std::filesystem::path slideShow = DORVANE_SLIDESHOW;
  const std::string trace = (WineFolder() / "slideshow-trace.txt").string();
  return StartShowing(
      {"/bin/sh", "-c", "WINEDEBUG=+x11drv,+event,+xim exec \"$0\" \"$@\" 2>'" + trace + "'",
       "wine", slideShow.string()},
      [&] { return windows_.ClientsOfClass("dorvane_slideshow.exe"); }, "the slide show");
}

std::string WindowsProgram::SlideShowTrace() const {
  static const std::vector<std::string> kTold = {
      "managed", "map",     "destroy", "whole_window", "Focus",  "WM_STATE", "Reparent",
      "visual",  "X Error", "opcode",  "Resource id",  "Serial", "xim",      "XIM"};
  std::istringstream trace(ReadAll(WineFolder() / "slideshow-trace.txt"));
  std::deque<std::string> told;
  for (std::string line; std::getline(trace, line);) {
    if (std::none_of(kTold.begin(), kTold.end(),
                     [&](const std::string& word) { return line.find(word) != std::string::npos; }))
      continue;
    told.push_back(line);
    if (told.size() > 80) told.pop_front();
  }
  std::string text;
  for (const std::string& line : told) text += line + "\n";
  return text;
}

::Window WindowsProgram::StartTextEditor() {
  return StartShowing(
      {"wine", "notepad"}, [&] { return windows_.ClientsNamed("Untitled - Notepad"); }, "Notepad");
}

std::string WindowsProgram::TextTyped() const {
  return Probe({"typed", "Notepad"})["typed"];
}

}  // namespace e2e
