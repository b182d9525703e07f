// What only the Linux program's platform tells: its window's X properties as it sets them, its
// start without a display, and the helper programs it leaves behind.
#include <gtest/gtest.h>

// After GoogleTest: Xlib defines macros (None, Bool) that its names would clash with.
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LinuxProgram.h"
#include "OnTheDesktop.h"
#include "Scenario.h"

namespace {
using namespace e2e;

SCENARIOS("LinuxProgramTest.*:NoDisplayTest.*").OnlyFor(kLinux);
SCENARIOS("LinuxProgramTest.TheClockIsInNoListOfTheWindowManagers").Everyday();

class LinuxProgramTest : public OnTheDesktop {
 protected:
  // Saves the screen's area as the suite's picture of the menu. Written whole, then renamed: the
  // runs under other window managers run at the same time.
  void SavePicture(const Rect& area) {
    const std::filesystem::path folder = DORVANE_SCREENSHOTS;
    std::filesystem::create_directories(folder);
    const std::string part = (folder / ("menu-" + std::to_string(getpid()))).string();
    capture.Screen(area).SavePpm(part + ".ppm");
    EXPECT_EQ(std::system(("convert '" + part + ".ppm' '" + part + ".png'").c_str()), 0);
    std::filesystem::remove(part + ".ppm");
    std::filesystem::rename(part + ".png", folder / "dorvane-menu.png");
  }

  LinuxProgram& program = dynamic_cast<LinuxProgram&>(desktop.TheProgram());
};

TEST_F(LinuxProgramTest, TheClockIsInNoListOfTheWindowManagers) {
  // Taskbars, pagers and window switchers list the window manager's clients; the clock is not one:
  // no window manager stacks it under another window, hides it or leaves it on another workspace.
  const ::Window clock = StartClock();
  XWindowAttributes attributes{};
  ASSERT_TRUE(XGetWindowAttributes(session.Dpy(), clock, &attributes));
  EXPECT_TRUE(attributes.override_redirect);
  for (const char* list : {"_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING"}) {
    const auto clients = windows.Cardinals(DefaultRootWindow(session.Dpy()), list);
    EXPECT_EQ(std::find(clients.begin(), clients.end(), clock), clients.end()) << list;
  }
}

TEST_F(LinuxProgramTest, TheMenuOpenedFromTheCornerEndsAtThePointer) {
  // The Linux program places its menu itself (ui::PlaceMenu): from the corner it is flipped so
  // that it ends at the pointer, not under it. (The system pushes the Windows program's menu
  // back onto the screen, under the pointer: WindowsProgramTest.)
  const ::Window clock = StartClock();
  // Over a plain desktop, the picture for the help page (and the package metainfo), taken under
  // openbox: a compositing window manager paints its own background, not the root's.
  const bool picture = session.Manager() == WindowManager::Openbox;
  Display* display = session.Dpy();
  XSetWindowBackground(display, DefaultRootWindow(display), 0x3c6e91);
  XClearWindow(display, DefaultRootWindow(display));
  XSync(display, False);
  const ::Window menu = OpenMenu(clock);
  const Rect r = windows.Geometry(menu), c = windows.Geometry(clock);
  EXPECT_EQ(r.x + r.width, c.x + c.width / 2);
  EXPECT_EQ(r.y + r.height, c.y + c.height / 2);

  if (picture)
    SavePicture(Rect{r.x - 24, r.y - 24, c.x + c.width - r.x + 24, c.y + c.height - r.y + 24});
  desktop.CloseMenu(menu);
}

TEST_F(LinuxProgramTest, HelpPassesOneAddressToXdgOpenAndReapsIt) {
  const ::Window clock = StartClock();
  ChooseRow(clock, kHelpRow);
  ASSERT_TRUE(WaitFor([&] { return !program.OpenedAddresses().empty(); }));
  EXPECT_EQ(program.OpenedAddresses().front().find(' '), std::string::npos) << "one argument";
  // The finished xdg-open leaves no zombie behind.
  const pid_t clockPid = program.LastPid();
  const auto zombieChildren = [clockPid] {
    int zombies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string text;
      if (!std::getline(stat, text)) continue;
      std::istringstream fields(text.substr(text.rfind(')') + 2));
      char state;
      pid_t parent;
      fields >> state >> parent;
      if (parent == clockPid && state == 'Z') ++zombies;
    }
    return zombies;
  };
  EXPECT_TRUE(WaitFor([&] { return zombieChildren() == 0; }));
}

// Without a display the program says so on one line and ends at once.
TEST(NoDisplayTest, SaysSoAndExitsWithAnError) {
  for (const char* display : {"", ":987"}) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Process program({DORVANE_PROGRAM}, {std::string("DISPLAY=") + display}, -1, fds[1]);
    close(fds[1]);
    ASSERT_TRUE(WaitFor([&] { return program.Poll().has_value(); })) << display;
    EXPECT_NE(program.Poll(), std::optional<int>(0));
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
      said.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("display"), std::string::npos) << said;
  }
}

}  // namespace
