// What only Windows tells about Dorvane.exe, asked through dorvane_probe in the same Wine prefix:
// the program file's resources and imports, the window's styles and layered attributes, its
// owner, the label's text, the dialogs' controls, the stacking Windows keeps, and its look at
// 144 DPI.
#include <gtest/gtest.h>

// After GoogleTest: Xlib defines macros (None, Bool) that its names would clash with.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <map>
#include <regex>
#include <thread>

#include "Desktop.h"
#include "WindowsProgram.h"

namespace {
using namespace e2e;

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class WindowsProgramTest : public testing::Test {
 protected:
  std::map<std::string, std::string> Window() { return program.Probe({"window"}); }
  std::string Label() { return Window()["label"]; }
  std::vector<std::string> Dialog() { return program.ProbeLines({"dialog"}); }
  static std::string Fact(const std::vector<std::string>& lines, const std::string& key) {
    for (const std::string& line : lines)
      if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
  }
  bool WaitForLabel(const std::string& text) {
    return WaitFor([&] { return Label() == text; }, 5s);
  }

  Desktop desktop;
  XSession& session = desktop.Session();
  WindowsProgram& program = dynamic_cast<WindowsProgram&>(desktop.TheProgram());
};

TEST_F(WindowsProgramTest, TheProgramFileHoldsItsIconVersionAndManifest) {
  const auto lines = program.ProbeLines({"resources", DORVANE_EXE});
  EXPECT_EQ(Fact(lines, "icon_images"), "4") << "16, 32, 48 and 256 pixels";
  EXPECT_TRUE(HasLine(lines, "icon=48x48x32"));
  EXPECT_EQ(Fact(lines, "file_version"), "1.3.0.0");
  EXPECT_EQ(Fact(lines, "ProductName"), "Dorvane");
  EXPECT_EQ(Fact(lines, "manifest"), "1");
}

TEST_F(WindowsProgramTest, TheProgramImportsOnlyWindowsOwnDlls) {
  const std::string dump = program.Run({"x86_64-w64-mingw32-objdump", "-p", DORVANE_EXE});
  std::vector<std::string> dlls;
  static const std::regex dllName(R"(DLL Name: (\S+))");
  for (std::sregex_iterator match(dump.begin(), dump.end(), dllName), end; match != end; ++match) {
    std::string name = (*match)[1].str();
    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    dlls.push_back(name);
  }
  std::sort(dlls.begin(), dlls.end());
  EXPECT_EQ(dlls, (std::vector<std::string>{"gdi32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll",
                                            "shell32.dll", "user32.dll"}));
  // COM set up and ended for ShellExecute.
  EXPECT_NE(dump.find("CoInitializeEx"), std::string::npos);
  EXPECT_NE(dump.find("CoUninitialize"), std::string::npos);
}

TEST_F(WindowsProgramTest, TheWindowIsATopmostLayeredPopupOwnedByAHiddenToolWindow) {
  desktop.StartClock();
  auto window = Window();
  EXPECT_EQ(window["rect"], "1220,1000,1280,1024");
  EXPECT_EQ(window["popup"], "1") << "borderless popup";
  EXPECT_EQ(window["topmost"], "1");
  EXPECT_EQ(window["layered"], "1");
  EXPECT_EQ(window["alpha"], "150");
  EXPECT_EQ(window["key"], "000000") << "black is see-through";
  EXPECT_EQ(window["layered_flags"], "3") << "alpha and colour key both in force";
  EXPECT_EQ(window["owner_class"], "TApplication");
  EXPECT_EQ(window["owner_visible"], "0");
  EXPECT_EQ(window["owner_toolwindow"], "1");
  EXPECT_EQ(window["owner_text"], "Dorvane") << "the application's title, from the file name";
}

TEST_F(WindowsProgramTest, TheLabelReadsLabel1ThenCountsUpFromZeroOne) {
  desktop.StartClock();
  // Labels seen over the first seconds, each once.
  std::vector<std::string> seen;
  WaitFor(
      [&] {
        const std::string text = Label();
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        return text == "0:2";
      },
      8s);
  if (!seen.empty() && seen.front() == "Label1") seen.erase(seen.begin());
  EXPECT_EQ(seen, (std::vector<std::string>{"0:1", "0:2"}));
}

TEST_F(WindowsProgramTest, APresetAndADoubleClickStartFromTheirFullTime) {
  const ::Window clock = desktop.StartClock();
  desktop.ChooseRow(clock, k30MinutesRow);
  EXPECT_TRUE(WaitForLabel("29:59"));
  std::this_thread::sleep_for(2200ms);
  const std::string before = Label();
  desktop.PointAt(clock);
  session.DoubleClick(kLeft);
  EXPECT_TRUE(std::regex_match(before, std::regex("29:([0-4][0-9]|5[0-7])"))) << before;
  EXPECT_TRUE(WaitForLabel("29:59")) << "restarted from " << before;
}

TEST_F(WindowsProgramTest, TheCustomTimeDialogHasItsPromptSelectedMinutesAndButtons) {
  const ::Window clock = desktop.StartClock();
  desktop.ChooseRow(clock, k30MinutesRow);
  desktop.ChooseRow(clock, kCustomTimeRow);
  const ::Window window = desktop.WaitForWindowNamed(kQueryTitle);
  desktop.WaitForFocus(window);
  auto dialog = Dialog();
  EXPECT_EQ(Fact(dialog, "title"), kQueryTitle);
  EXPECT_TRUE(HasLine(dialog, "control=Static:Countdown Minutes"));
  EXPECT_TRUE(HasLine(dialog, "control=Edit:30")) << "opens with the chosen minutes";
  EXPECT_EQ(Fact(dialog, "edit_selection"), "0,2") << "all selected";
  EXPECT_EQ(Fact(dialog, "edit_limit"), "255");
  EXPECT_EQ(Fact(dialog, "edit_focused"), "1");
  EXPECT_EQ(Fact(dialog, "default_button"), "OK");
  EXPECT_TRUE(HasLine(dialog, "control=Button:Cancel"));
  // The edit keeps the keyboard while the clock ticks behind it.
  ASSERT_TRUE(desktop.WaitForTick(clock));
  ASSERT_TRUE(desktop.WaitForTick(clock));
  EXPECT_EQ(Fact(Dialog(), "edit_focused"), "1");
  session.Type("25");
  session.Key(XK_Return);
  EXPECT_TRUE(WaitForLabel("24:59"));
  // Opened again, it offers the minutes typed last.
  desktop.ChooseRow(clock, kCustomTimeRow);
  desktop.WaitForFocus(desktop.WaitForWindowNamed(kQueryTitle));
  EXPECT_TRUE(HasLine(Dialog(), "control=Edit:25"));
}

TEST_F(WindowsProgramTest, AWmCloseFromAnotherProgramClosesEachBoxAsItsCancel) {
  const ::Window clock = desktop.StartClock();
  desktop.ChooseRow(clock, k30MinutesRow);
  ASSERT_TRUE(WaitForLabel("29:59"));
  for (const int row : {kAboutRow, kCustomTimeRow}) {
    desktop.ChooseRow(clock, row);
    const ::Window box = desktop.WaitForWindowNamed(row == kAboutRow ? kBoxTitle : kQueryTitle);
    if (row == kCustomTimeRow) {
      desktop.WaitForFocus(box);
      session.Type("7");
    }
    program.ProbeLines({"close-dialog"});
    EXPECT_TRUE(WaitFor([&] { return !session.Viewable(box); })) << row;
  }
  EXPECT_TRUE(desktop.WaitForTick(clock));
  EXPECT_TRUE(std::regex_match(Label(), std::regex("29:[0-5][0-9]"))) << "the 7 was taken";
}

TEST_F(WindowsProgramTest, TheWarningAndAboutBoxesSayTheirText) {
  const ::Window clock = desktop.StartClock();
  desktop.EnterMinutes(clock, "0");
  const ::Window warning = desktop.WaitForWindowNamed(kBoxTitle);
  auto box = Dialog();
  EXPECT_EQ(Fact(box, "title"), "Dorvane");
  EXPECT_TRUE(HasLine(box, "control=Static:You should input a >0Countdown minutes!"));
  EXPECT_EQ(
      std::count_if(box.begin(), box.end(),
                    [](const std::string& line) { return line.rfind("control=Button:", 0) == 0; }),
      1);
  EXPECT_TRUE(HasLine(box, "control=Button:OK"));
  desktop.WaitForFocus(warning);
  session.Key(XK_Return);
  ASSERT_TRUE(WaitFor([&] { return !session.Viewable(warning); }));

  desktop.ChooseRow(clock, kAboutRow);
  const ::Window about = desktop.WaitForWindowNamed(kBoxTitle);
  box = Dialog();
  EXPECT_EQ(Fact(box, "title"), "Dorvane");
  EXPECT_TRUE(HasLine(box, "control=Static:About||Dorvane||version 1.3||www.example.com||"));
  desktop.WaitForFocus(about);
  session.Key(XK_Return);
  EXPECT_TRUE(WaitFor([&] { return !session.Viewable(about); }));
}

TEST_F(WindowsProgramTest, WindowsStacksTheMenuAndTheAboutBoxAboveTheClock) {
  const ::Window clock = desktop.StartClock();
  // In the middle of the screen, where the boxes open over it.
  XMoveWindow(session.Dpy(), clock, 610, 500);
  XSync(session.Dpy(), False);
  ASSERT_TRUE(WaitFor([&] { return session.Geometry(clock).x == 610; }));
  const ::Window menu = desktop.OpenMenu(clock);
  std::this_thread::sleep_for(2300ms);  // two raises
  EXPECT_EQ(program.Probe({"stacking"})["stacking"], "#32768,TForm");
  desktop.CloseMenu(menu);
  desktop.ChooseRow(clock, kAboutRow);
  const ::Window about = desktop.WaitForWindowNamed(kBoxTitle);
  std::this_thread::sleep_for(2300ms);
  EXPECT_EQ(program.Probe({"stacking"})["stacking"], "#32770,TForm");
  EXPECT_EQ(Window()["topmost"], "1") << "the clock still stays on top";
  // The box's pixels over the clock are intact: no digit shows through.
  const Image seen = session.Capture(session.Geometry(clock));
  EXPECT_EQ(seen.Count(kRed), 0);
  EXPECT_EQ(seen.Count(kBlue), 0);
  EXPECT_EQ(seen.Count(kGreen), 0);
  desktop.WaitForFocus(about);
  session.Key(XK_Return);
}

TEST_F(WindowsProgramTest, At144DpiTheClockIsLargerAndEndsOnACloseRequest) {
  // Read when the Wine session starts: set, then a new session.
  program.Run({"wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
               "REG_DWORD", "/d", "144", "/f"});
  // The prefix is shared with the next scenarios: back to 96 DPI however this one ends.
  struct Restore {
    WindowsProgram& program;
    ~Restore() {
      program.Run(
          {"wine", "reg", "delete", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/f"});
    }
  } restore{program};
  program.EndWineSession();
  const ::Window window = desktop.StartClock();
  Process& clock = desktop.LastStarted();
  EXPECT_EQ(Window()["rect"], "1190,988,1280,1024") << "90 x 36 in the corner";
  ASSERT_TRUE(WaitForLabel("0:2"));
  EXPECT_GT(desktop.Face(window).Count(kRed), 100) << "a larger font";
  program.Run({"wine", "taskkill", "/im", "Dorvane.exe"});
  EXPECT_TRUE(WaitFor([&] { return clock.Poll().has_value(); }, 10s));
  EXPECT_EQ(clock.Poll(), std::optional<int>(0));
}

}  // namespace
