// What only Windows tells about Dorvane.exe, asked through dorvane_probe in the same Wine prefix:
// the program file's resources and imports, the window's styles and layered attributes, its
// application window, the label's text, the dialogs' controls, the stacking Windows keeps, and its
// look at 144 DPI.
#include <gtest/gtest.h>

// After GoogleTest: Xlib defines macros (None, Bool) that its names would clash with.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <regex>
#include <thread>

#include "OnTheDesktop.h"
#include "Scenario.h"
#include "TextSharpness.h"
#include "WindowsProgram.h"

namespace {
using namespace e2e;

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The Windows program's own scenarios: every day, under every desktop it runs on. Its clock under
// a changing desktop density too, where every scenario runs.
SCENARIOS("WindowsProgramTest.*").Everyday().OnlyFor(kWindows);
SCENARIOS("Dpi/AtDesktopDensity.*").OnlyFor(kWindows);

class WindowsProgramTest : public OnTheDesktop {
 protected:
  std::map<std::string, std::string> Window() { return program.Probe({"window"}); }
  std::string Label() { return Window()["label"]; }
  // The dialog or box on top as Windows has it, read once Windows shows it: Wine maps a box's X
  // window before the box has finished showing.
  std::vector<std::string> Dialog() {
    std::vector<std::string> box;
    EXPECT_TRUE(WaitFor([&] {
      box = program.ProbeLines({"dialog"});
      return !Fact(box, "title").empty();
    })) << "Windows shows no dialog";
    return box;
  }
  static std::string Fact(const std::vector<std::string>& lines, const std::string& key) {
    for (const std::string& line : lines)
      if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
  }
  // Waits for the label to match the pattern. A look through the probe takes 0.3 s or more, and
  // longer on a busy machine: a pattern names a span of counts, not one second of them.
  bool WaitForLabel(const std::string& pattern) {
    const std::regex wanted(pattern);
    return WaitFor([&] { return std::regex_match(Label(), wanted); }, 5s);
  }
  // Two ticks of the clock, read from its label: two of its raises, each made at a tick.
  bool WaitForTwoTicks() {
    for (int tick = 0; tick < 2; ++tick) {
      const std::string now = Label();
      if (!WaitFor([&] { return Label() != now; }, 5s)) return false;
    }
    return true;
  }

  // Windows' own z-order of the shown top-level windows, the topmost first, and its foreground
  // window: whatever the X server shows under Wine.
  struct ZOrder {
    std::vector<std::string> classes, titles;
    std::string foreground;
    int Position(const std::string& windowClass) const {
      const auto found = std::find(classes.begin(), classes.end(), windowClass);
      return found == classes.end() ? -1 : static_cast<int>(found - classes.begin());
    }
    std::string TitleOf(const std::string& windowClass) const {
      const int at = Position(windowClass);
      return at < 0 ? "" : titles[static_cast<std::size_t>(at)];
    }
    bool IsAbove(const std::string& upper, const std::string& lower) const {
      return Position(upper) >= 0 && Position(lower) > Position(upper);
    }
  };
  ZOrder Stacking() {
    ZOrder order;
    for (const std::string& line : program.ProbeLines({"zorder"})) {
      char windowClass[256], title[256];
      if (std::sscanf(line.c_str(), "window=%255[^|]|%255[^|]|", windowClass, title) == 2) {
        order.classes.push_back(windowClass);
        order.titles.push_back(title);
      } else if (line.rfind("foreground=", 0) == 0) {
        order.foreground = line.substr(11);
      }
    }
    return order;
  }

  // The slide show over the whole screen, moved on from its first slide by the presenter's click
  // that gave it the keyboard (mutter maps a new window under the focused clock): focused in X
  // and the foreground window in Windows. The pointer stays over the slide, far from the clock.
  struct Presentation {
    ::Window show;
    int slide;  // the slide it shows
  };
  Presentation StartPresentation() {
    const ::Window show = program.StartSlideShow();
    EXPECT_EQ(windows.Geometry(show), (Rect{0, 0, session.ScreenWidth(), session.ScreenHeight()}));
    desktop.PointAt(show);
    // A presenter clicks again when the first click did nothing: a slide show that has just
    // started under Wine now and then loses the click that was to give it the keyboard (seen in
    // 2 of 4 full runs, never alone).
    int slide = 1;
    bool answered = false;
    for (int click = 0; click < 3 && slide == 1; ++click) {
      input.Click(kLeft);
      answered = WaitFor(
          [&] {
            const std::string title = Stacking().TitleOf("SlideShow");
            if (title.rfind("Slide ", 0) == 0) slide = std::atoi(title.c_str() + 6);
            return windows.Focus() == show && slide > 1;
          },
          5s);
    }
    EXPECT_TRUE(answered) << "the slide show did not get the keyboard: at slide " << slide
                          << ", the keyboard at \"" << windows.Title(windows.Focus()) << "\"";
    EXPECT_EQ(Stacking().foreground, "SlideShow");
    return {show, slide};
  }

  // The clock in the middle of the screen, where the boxes open over it, and its About box open,
  // two raises later; the About box's X window.
  ::Window OpenAboutOverTheClock(::Window clock) {
    // Asked again until it is there: a window manager still taking the window over places it by
    // its own rule.
    EXPECT_TRUE(WaitFor([&] {
      if (windows.Geometry(clock).x == 610) return true;
      XMoveWindow(session.Dpy(), clock, 610, 500);
      XSync(session.Dpy(), False);
      return false;
    }));
    const ::Window menu = OpenMenu(clock);
    EXPECT_TRUE(WaitForTwoTicks());
    EXPECT_EQ(program.Probe({"stacking"})["stacking"], "#32768,TForm");
    desktop.CloseMenu(menu);
    ChooseRow(clock, kAboutRow);
    const ::Window about = desktop.WaitForWindowNamed(kBoxTitle);
    EXPECT_TRUE(WaitForTwoTicks());
    return about;
  }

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
  // shell32 and ole32, for the help page, are loaded when it is first opened.
  EXPECT_EQ(dlls,
            (std::vector<std::string>{"gdi32.dll", "kernel32.dll", "msvcrt.dll", "user32.dll"}));
}

TEST_F(WindowsProgramTest, TheWindowIsATopmostLayeredToolPopupOfAHiddenToolApplication) {
  StartClock();
  auto window = Window();
  EXPECT_EQ(window["rect"], "1220,1000,1280,1024");
  EXPECT_EQ(window["popup"], "1") << "borderless popup";
  EXPECT_EQ(window["topmost"], "1");
  EXPECT_EQ(window["layered"], "1");
  EXPECT_EQ(window["alpha"], "150");
  EXPECT_EQ(window["key"], "000000") << "black is see-through";
  EXPECT_EQ(window["layered_flags"], "3") << "alpha and colour key both in force";
  // No taskbar button and not in Alt+Tab, from the application window's WS_EX_TOOLWINDOW. An owned
  // popup would be an X dialog for an owner no window manager sees, listed in GNOME's taskbar.
  EXPECT_EQ(window["toolwindow"], "1");
  EXPECT_EQ(window["owner_class"], "none");
  EXPECT_EQ(window["application_visible"], "0");
  EXPECT_EQ(window["application_toolwindow"], "1");
  EXPECT_EQ(window["application_text"], "Dorvane") << "the application's title, from the file name";
}

TEST_F(WindowsProgramTest, TheMenuOpenedFromTheCornerIsPushedBackOntoTheScreenUnderThePointer) {
  // The system's TrackPopupMenu places the Windows program's menu: one that would pass the
  // screen's edges is pushed back to end there, the pointer over it (the Linux program's ends at
  // the pointer: LinuxProgramTest), as the fake desktop of the Windows build places it.
  const ::Window clock = StartClock();
  const ::Window menu = OpenMenu(clock);
  const Rect r = windows.Geometry(menu), c = windows.Geometry(clock);
  EXPECT_EQ(r.x + r.width, session.ScreenWidth());
  EXPECT_EQ(r.y + r.height, session.ScreenHeight());
  EXPECT_LT(r.x, c.x + c.width / 2);
  EXPECT_LT(r.y, c.y + c.height / 2);
  desktop.CloseMenu(menu);
}

TEST_F(WindowsProgramTest, TheLabelReadsLabel1ThenCountsUpFromZeroOne) {
  // Each look at the label (through the probe: 0.1 s or more, seconds on a busy machine) with the
  // whole seconds since the start when it had been read. No count can come sooner than its
  // second, so a look read within the first second must find Label1; later looks must find the
  // count going up from 0:1, never ahead of the time.
  struct Look {
    std::string text;
    int secondsSinceStart;
  };
  const auto started = std::chrono::steady_clock::now();
  StartClock();
  std::vector<Look> looks;
  const auto count = [](const std::string& text) {
    int seconds = 0;
    return text == "Label1" ? 0 : std::sscanf(text.c_str(), "0:%d", &seconds) == 1 ? seconds : -1;
  };
  ASSERT_TRUE(Eventually(
      "the count to reach 0:2",
      [&] {
        const std::string text = Label();
        const auto since = std::chrono::steady_clock::now() - started;
        if (looks.empty() || looks.back().text != text)
          looks.push_back({text, static_cast<int>(since / 1s)});
        return count(text) >= 2;
      },
      30s, [&] { return "the label read \"" + (looks.empty() ? "" : looks.back().text) + "\""; }));
  int previous = -1;
  for (const Look& look : looks) {
    const int now = count(look.text);
    EXPECT_GT(now, previous) << look.text << ": Label1 first, then the count going up";
    EXPECT_TRUE(look.text == "Label1" || now >= 1) << look.text;
    EXPECT_LE(now, look.secondsSinceStart)
        << look.text << " read " << look.secondsSinceStart << " s after the start";
    previous = now;
  }
}

TEST_F(WindowsProgramTest, APresetAndADoubleClickStartFromTheirFullTime) {
  const ::Window clock = StartClock();
  ChooseRow(clock, k30MinutesRow);
  EXPECT_TRUE(WaitForLabel("29:5[0-9]"));
  ASSERT_TRUE(WaitForLabel("29:([0-4][0-9]|5[0-7])"));  // two seconds or more in
  desktop.PointAt(clock);
  input.DoubleClick(kLeft);
  // Up again from a count of 29:57 or less: counting down alone never would.
  EXPECT_TRUE(WaitForLabel("29:5[89]")) << "not restarted";
}

TEST_F(WindowsProgramTest, TheCustomTimeDialogHasItsPromptSelectedMinutesAndButtons) {
  const ::Window clock = StartClock();
  ChooseRow(clock, k30MinutesRow);
  ChooseRow(clock, kCustomTimeRow);
  const ::Window window = desktop.WaitForWindowNamed(kQueryTitle);
  ASSERT_TRUE(desktop.WaitForFocus(window)) << "the dialog has the keyboard";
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
  input.Type("25");
  input.Key(XK_Return);
  EXPECT_TRUE(WaitForLabel("24:5[0-9]"));
  // Opened again, it offers the minutes typed last.
  ChooseRow(clock, kCustomTimeRow);
  ASSERT_TRUE(desktop.WaitForFocus(desktop.WaitForWindowNamed(kQueryTitle)));
  EXPECT_TRUE(HasLine(Dialog(), "control=Edit:25"));
}

TEST_F(WindowsProgramTest, AWmCloseFromAnotherProgramClosesEachBoxAsItsCancel) {
  const ::Window clock = StartClock();
  ChooseRow(clock, k30MinutesRow);
  ASSERT_TRUE(WaitForLabel("29:5[0-9]"));
  for (const int row : {kAboutRow, kCustomTimeRow}) {
    ChooseRow(clock, row);
    const ::Window box = desktop.WaitForWindowNamed(row == kAboutRow ? kBoxTitle : kQueryTitle);
    if (row == kCustomTimeRow) {
      ASSERT_TRUE(desktop.WaitForFocus(box)) << "the dialog has the keyboard";
      input.Type("7");
    }
    program.ProbeLines({"close-dialog"});
    EXPECT_TRUE(desktop.WaitUntilGone(box)) << row;
  }
  EXPECT_TRUE(desktop.WaitForTick(clock));
  EXPECT_TRUE(std::regex_match(Label(), std::regex("29:[0-5][0-9]"))) << "the 7 was taken";
}

TEST_F(WindowsProgramTest, TheWarningAndAboutBoxesSayTheirText) {
  const ::Window clock = StartClock();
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
  ASSERT_TRUE(desktop.WaitForFocus(warning)) << "the warning has the keyboard";
  input.Key(XK_Return);
  ASSERT_TRUE(WaitFor([&] { return !windows.Viewable(warning); }));

  ChooseRow(clock, kAboutRow);
  const ::Window about = desktop.WaitForWindowNamed(kBoxTitle);
  box = Dialog();
  EXPECT_EQ(Fact(box, "title"), "Dorvane");
  EXPECT_TRUE(HasLine(box, "control=Static:About||Dorvane||version 1.3||www.example.com||"));
  ASSERT_TRUE(desktop.WaitForFocus(about)) << "the About box has the keyboard";
  input.Key(XK_Return);
  EXPECT_TRUE(WaitFor([&] { return !windows.Viewable(about); }));
}

TEST_F(WindowsProgramTest, WindowsStacksTheMenuAndTheAboutBoxAboveTheClock) {
  const ::Window clock = StartClock();
  OpenAboutOverTheClock(clock);
  EXPECT_EQ(program.Probe({"stacking"})["stacking"], "#32770,TForm");
  EXPECT_EQ(Window()["topmost"], "1") << "the clock still stays on top";
  // The box is left open: the scenario's end ends the program with it.
}

TEST_F(WindowsProgramTest, TheScreenShowsTheAboutBoxWholeOverTheClock) {
  const ::Window clock = StartClock();
  const ::Window about = OpenAboutOverTheClock(clock);
  // Where the clock is, the screen shows what the box draws there: no digit, not even blended.
  const Rect c = windows.Geometry(clock), b = windows.Geometry(about);
  const Image seen = capture.Screen(c);
  const Image drawn = capture.Window(about);
  int differing = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const int bx = c.x - b.x + x, by = c.y - b.y + y;
      ASSERT_TRUE(bx >= 0 && by >= 0 && bx < drawn.Width() && by < drawn.Height())
          << "the box does not cover the clock";
      const Rgb p = seen.At(x, y), q = drawn.At(bx, by);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++differing;
    }
  EXPECT_EQ(differing, 0) << "the clock shows through its own box";
}

// A full-screen slide show that is itself always on top and takes the top back at every slide,
// as PowerPoint's does: the raise each second puts the clock above it again, without taking the
// keyboard from it.
TEST_F(WindowsProgramTest,
       WindowsStacksTheClockBackAboveAFullScreenSlideShowEachTimeItTakesTheTop) {
  StartClock();
  const auto [show, first] = StartPresentation();
  // The clock raises itself once a second, so Windows has it back above within a second of a
  // slide; a look through the probe takes 0.3 s or more under Wine, and the look that sees it may
  // have begun just before the raise. Seen here from the click: 0.2 to 1.1 s idle, up to 1.5 s
  // with both cores busy. 2.5 s leaves a loaded machine room and still fails a clock that misses
  // a raise (2 s, and the look) or never comes back; how long each took is in the log.
  constexpr auto kLimit = 2500ms;
  for (int slide = first + 1; slide <= first + 5; ++slide) {
    const std::string shown = "Slide " + std::to_string(slide) + " ";
    const auto clicked = std::chrono::steady_clock::now();
    input.Click(kLeft);  // the next slide: the slide show takes the top back
    ZOrder seen;
    std::vector<std::string> foregrounds;
    std::string focusSeen;  // in X, at each change of the foreground: who took the keyboard
    const bool back = WaitFor(
        [&] {
          seen = Stacking();
          if (foregrounds.empty() || foregrounds.back() != seen.foreground) {
            foregrounds.push_back(seen.foreground);
            const ::Window focus = windows.Focus();
            focusSeen += " " + std::to_string(focus) + " \"" + windows.Title(focus) + "\" (" +
                         std::to_string(seen.classes.size()) + " windows in Windows' order)";
          }
          return seen.TitleOf("SlideShow").rfind(shown, 0) == 0 &&
                 seen.IsAbove("TForm", "SlideShow");
        },
        kLimit);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - clicked);
    std::cout << shown << "shown: the clock " << (back ? "back above it after " : "still under at ")
              << took.count() << " ms\n";
    // Its own SetWindowPos(HWND_TOPMOST) had put it over the clock, as it says in its title.
    EXPECT_EQ(seen.TitleOf("SlideShow"), shown + "on top");
    EXPECT_TRUE(back) << "the clock stayed under the slide show; Windows' order: "
                      << testing::PrintToString(seen.classes) << "; in X the slide show is "
                      << (windows.Viewable(show) ? "viewable" : "not viewable")
                      << (windows.Managed(show) ? ", managed" : ", not managed") << ", "
                      << testing::PrintToString(windows.AtomList(show, "_NET_WM_STATE"))
                      << ", the keyboard at " << windows.Focus() << " \""
                      << windows.Title(windows.Focus()) << "\"; Wine's trace of the show:\n"
                      << program.SlideShowTrace();
    EXPECT_EQ(foregrounds, std::vector<std::string>{"SlideShow"})
        << "the foreground windows seen while waiting; the X keyboard then at" << focusSeen;
  }
  EXPECT_EQ(windows.Focus(), show) << "the slide show lost the keyboard in X";
}

// What the screen shows at the clock's place (the root window's pixels, not the clock's own) once
// Windows has it above the focused full-screen slide show: its text, not the white slide.
//
// Wine maps the full-screen slide show to an X window with _NET_WM_STATE_FULLSCREEN and the clock
// to a managed one with _NET_WM_STATE_ABOVE; openbox stacks a focused full-screen window in a layer
// above its "above" layer and carries out the clock's raise only inside that lower layer.
// WindowsStacksTheClockBackAboveAFullScreenSlideShowEachTimeItTakesTheTop checks Windows' order
// there.
SCENARIOS("WindowsProgramTest.TheScreenShowsTheClockOverAFocusedFullScreenSlideShow")
    .NotUnder("openbox",
              "the screen shows the slide over the clock while Windows stacks the "
              "clock above it");
TEST_F(WindowsProgramTest, TheScreenShowsTheClockOverAFocusedFullScreenSlideShow) {
  const ::Window clock = StartClock();
  StartPresentation();
  ASSERT_TRUE(Eventually(
      "Windows to stack the clock above the slide show",
      [&] { return Stacking().IsAbove("TForm", "SlideShow"); }, 5s,
      [&] { return "Windows' order: " + testing::PrintToString(Stacking().classes); }));
  const Rect where = windows.Geometry(clock);
  const auto ink = [&] {
    return where.width * where.height - capture.Screen(where).Count(Rgb{255, 255, 255}, 60);
  };
  EXPECT_TRUE(Eventually(
      "the clock's text seen over the slide show", [&] { return ink() >= 20; }, 5s,
      [&] { return std::to_string(ink()) + " pixels of text"; }));
  EXPECT_EQ(Stacking().foreground, "SlideShow");
}

// Rows of the clock's face the text's ink reaches.
int InkHeight(const Image& face, Rgb colour) {
  int top = face.Height(), bottom = -1;
  const std::vector<bool> shape = face.Shape(colour);
  for (int y = 0; y < face.Height(); ++y)
    for (int x = 0; x < face.Width(); ++x)
      if (shape[static_cast<std::size_t>(y * face.Width() + x)]) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return bottom - top + 1;
}

// Within a pixel or two of base × percent / 100.
bool ScaledBy(int value, int base, int percent) {
  return std::abs(value - base * percent / 100) <= 2;
}

// Grown with the density by three quarters of its growth at least: Wine scales the fonts of menus
// and dialogs but not every fixed margin in them.
bool GrownWith(int value, int at96, int percent) {
  return value * 400 >= at96 * (400 + 3 * (percent - 100));
}

TEST_F(WindowsProgramTest, TheManifestAsksForPerMonitorDpi) {
  // Windows ignores a DPI setting outside its namespace, and refuses to start a program whose
  // manifest is not well-formed; Wine does neither. Read as the program carries it.
  const auto setting = [&](const std::string& element, const std::string& space) {
    std::string value = program.Run(
        {"xmllint", "--xpath",
         "string(//*[local-name()='" + element + "' and namespace-uri()='" + space + "'])",
         DORVANE_EXE_MANIFEST});
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  };
  EXPECT_EQ(setting("dpiAwareness", "http://schemas.microsoft.com/SMI/2016/WindowsSettings"),
            "PerMonitorV2, PerMonitor");
  EXPECT_EQ(setting("dpiAware", "http://schemas.microsoft.com/SMI/2005/WindowsSettings"),
            "true/pm");
}

TEST_F(WindowsProgramTest, AMonitorOfAnotherDensityResizesTheClockAndItsText) {
  // What Windows sends when the clock's monitor goes to 150 % (Wine never does; the probe sends
  // it): the density and the rectangle of the clock's size there.
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitForLabel("0:[0-9]+"));  // counting
  const Rgb face = program.FormColour();
  const Image faceAt96 = desktop.Face(clock);
  const int at96 = InkHeight(faceAt96, face);
  program.ProbeLines({"dpi-changed", "144", "1190", "988", "1280", "1024"});
  EXPECT_EQ(Window()["rect"], "1190,988,1280,1024") << "the suggested rectangle: 90 x 36";
  ASSERT_TRUE(desktop.WaitForTick(clock));  // the next tick draws at that size too
  const Image faceAt144 = desktop.Face(clock);
  const int at144 = InkHeight(faceAt144, face);
  EXPECT_TRUE(ScaledBy(at144, at96, 150)) << at144 << " rows, " << at96 << " at 96 DPI";
  EXPECT_TRUE(RenderedNotStretched(faceAt144, faceAt96));
  // A drag moves it from its new place by the pointer's distance, to the pixel (the mouse is
  // measured in the units of places, whatever the density of the clock's monitor), still 90 × 36.
  const Rect from = windows.Geometry(clock);
  Drag(clock, -50, -40,
       {.steps = 5, .pause = 50ms, .hold = 50ms, .grip = {from.width / 2, from.height / 2}});
  // Once the program has caught up with the pointer (on a busy machine it is still on its way
  // when it first moves).
  int left = 0, top = 0, right = 0, bottom = 0;
  EXPECT_TRUE(Eventually(
      "the clock at about 1140,948",
      [&] {
        return std::sscanf(Window()["rect"].c_str(), "%d,%d,%d,%d", &left, &top, &right, &bottom) ==
                   4 &&
               std::abs(left - 1140) <= 1 && std::abs(top - 948) <= 1;
      },
      30s, [&] { return "at " + std::to_string(left) + "," + std::to_string(top); }));
  EXPECT_EQ(right - left, 90);
  EXPECT_EQ(bottom - top, 36);
  // Its monitor (Wine's one) back at 96 DPI under it: it keeps to the nearer corner, its distances
  // from the right and bottom edges the same in the layer's units (50 and 40 pixels at 144 DPI are
  // 33 and 27 at 96), not the suggested place.
  program.ProbeLines({"dpi-changed", "96", "1180", "960", "1240", "984"});
  const int newLeft = 1280 - 60 - static_cast<int>(std::lround((1280 - right) * 96 / 144.0)),
            newTop = 1024 - 24 - static_cast<int>(std::lround((1024 - bottom) * 96 / 144.0));
  EXPECT_EQ(Window()["rect"], std::to_string(newLeft) + "," + std::to_string(newTop) + "," +
                                  std::to_string(newLeft + 60) + "," + std::to_string(newTop + 24))
      << "back at 96 DPI: 60 x 24";
}

TEST_F(WindowsProgramTest, AClockLeftOffEveryMonitorComesBackToThePrimarysCorner) {
  // The probe moves the clock to where an unplugged monitor was, then broadcasts what Windows
  // sends every window once the new layout is in force (Wine's monitors stay as they are).
  const ::Window clock = StartClock();
  program.ProbeLines({"move", "3000", "2000"});
  EXPECT_EQ(Window()["rect"], "3000,2000,3060,2024");
  program.ProbeLines({"display-changed"});
  EXPECT_TRUE(Eventually(
      "the clock back in the corner",
      [&] {
        return windows.Viewable(clock) && windows.Geometry(clock) == Rect{1220, 1000, 60, 24};
      },
      30s, GeometryOf(clock)));
}

SCENARIOS("WindowsProgramTest.AClockPartlyOnAMonitorStaysWhereItIsWhenTheMonitorsChange")
    .NotUnder("mutter", "mutter itself pulls a window placed partly off the screen back onto it");
TEST_F(WindowsProgramTest, AClockPartlyOnAMonitorStaysWhereItIsWhenTheMonitorsChange) {
  // Dragging stays unrestricted: a clock the user left partly off the screen is not brought back.
  const ::Window clock = StartClock();
  program.ProbeLines({"move", "1250", "1010"});
  program.ProbeLines({"display-changed"});
  // That nothing moves it is seen over time: two ticks later.
  ASSERT_TRUE(WaitForTwoTicks());
  EXPECT_EQ(windows.Geometry(clock), (Rect{1250, 1010, 60, 24}));
}

// The desktop's density: the Wine session starts again with it (it is read at the start), and
// goes back to 96 DPI however the scenario ends, for the prefix is shared.
class AtDesktopDensity : public WindowsProgramTest, public testing::WithParamInterface<int> {
 protected:
  // Set until a new session reads it back: once in a full run the next session still had the
  // density before (the clock came up at 96 DPI), and an ended session is the only way the
  // registry reaches the next one.
  void SetDpi(int dpi) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%x", static_cast<unsigned>(dpi));
    for (int tries = 0; tries < 3; ++tries) {
      program.Run({"wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
                   "REG_DWORD", "/d", std::to_string(dpi), "/f"});
      program.EndWineSession();
      const std::string read =
          program.Run({"wine", "reg", "query", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels"});
      if (read.find(hex) != std::string::npos) return;
      std::cout << "the new session read no LogPixels " << hex << " (try " << tries + 1
                << "): " << read << "\n";
    }
    throw std::runtime_error("the desktop's density did not reach a new Wine session");
  }
  void TearDown() override {
    program.Run({"wine", "reg", "delete", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/f"});
    program.EndWineSession();
  }
  // At the desktop's density now: the clock's text, a menu row and the dialog's OK button.
  struct Sizes {
    Image face{0, 0, {}};
    int ink = 0, menuRow = 0, okButton = 0;
  };
  Sizes Measure(::Window clock) {
    Sizes sizes;
    EXPECT_TRUE(WaitForLabel("0:([2-9]|[0-9]{2})"));
    sizes.face = desktop.Face(clock);
    sizes.ink = InkHeight(sizes.face, program.FormColour());
    const ::Window menu = OpenMenu(clock);
    const auto rows = desktop.Rows(menu);
    sizes.menuRow = rows.size() == 16 ? rows[2].bottom - rows[2].top + 1 : 0;
    desktop.CloseMenu(menu);
    ChooseRow(clock, kCustomTimeRow);
    const ::Window dialog = desktop.WaitForWindowNamed(kQueryTitle);
    for (const std::string& line : Dialog()) {
      int l, t, r, b;
      if (std::sscanf(line.c_str(), "button_rect=OK:%d,%d,%d,%d", &l, &t, &r, &b) == 4)
        sizes.okButton = b - t;
    }
    const Rect d = windows.Geometry(dialog);
    EXPECT_NEAR(d.x + d.width / 2, session.ScreenWidth() / 2, 2) << "the dialog centred";
    EXPECT_TRUE(desktop.WaitForFocus(dialog)) << "the dialog has the keyboard";
    input.Key(XK_Escape);
    EXPECT_TRUE(WaitFor([&] { return !windows.Viewable(dialog); }));
    return sizes;
  }
};

TEST_P(AtDesktopDensity, TheClockItsTextMenuAndDialogGrowAndItEndsOnACloseRequest) {
  const int dpi = GetParam(), percent = dpi * 100 / 96;
  const Sizes at96 = Measure(StartClock());
  program.EndWineSession();
  SetDpi(dpi);
  const ::Window clock = StartClock();
  Process& process = desktop.LastStarted();
  const int width = 60 * dpi / 96, height = 24 * dpi / 96;
  const Rect corner{1280 - width, 1024 - height, width, height};
  EXPECT_EQ(windows.Geometry(clock), corner) << "in the primary's corner at its size";
  const Sizes now = Measure(clock);
  EXPECT_TRUE(ScaledBy(now.ink, at96.ink, percent)) << now.ink << " rows, " << at96.ink;
  EXPECT_TRUE(RenderedNotStretched(now.face, at96.face));
  EXPECT_GT(desktop.Face(clock).Count(kRed), 100) << "a larger font";
  EXPECT_TRUE(GrownWith(now.menuRow, at96.menuRow, percent))
      << now.menuRow << ", at 96 DPI " << at96.menuRow;
  EXPECT_TRUE(GrownWith(now.okButton, at96.okButton, percent))
      << now.okButton << ", at 96 DPI " << at96.okButton;
  // (Lost off every monitor and back is AClockLeftOffEveryMonitorComesBackToThePrimarysCorner's:
  // after the probe's move far off the screen Wine now and then keeps the window at 0,0 while X
  // shows it off the screen, which no program can see.)
  // A close request from the system ends the process, with status 0.
  program.Run({"wine", "taskkill", "/im", "Dorvane.exe"});
  EXPECT_TRUE(WaitFor([&] { return process.Poll().has_value(); }, 10s));
  EXPECT_EQ(process.Poll(), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(Dpi, AtDesktopDensity, testing::Values(144, 192),
                         [](const testing::TestParamInfo<int>& test) {
                           return std::to_string(test.param) + "Dpi";
                         });

}  // namespace
