// The Debian package's contents, unpacked into a temporary root as dpkg would install them, run
// in a real X session: the installed program starts, shows the clock, and Help opens the
// installed help page. The picture of the clock and its menu for the help page and the AppStream
// metainfo is taken here too.
#include <gtest/gtest.h>

// After GoogleTest: Xlib defines macros (None, Bool) that its names would clash with.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "ClockDriver.h"
#include "XSession.h"

namespace {
using namespace e2e;
namespace fs = std::filesystem;

class InstalledProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(DORVANE_DEB)) << DORVANE_DEB << " is missing: run scripts/package.sh";
    root = fs::temp_directory_path() / ("dorvane-root-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const std::string unpack = "dpkg -x '" DORVANE_DEB "' '" + root.string() + "'";
    ASSERT_EQ(std::system(unpack.c_str()), 0) << unpack;
    session = std::make_unique<XSession>();
    driver = std::make_unique<ClockDriver>(*session);
  }
  void TearDown() override {
    driver.reset();  // its programs are stopped before the session ends
    session.reset();
    fs::remove_all(root);
  }

  // A stand-in for xdg-open that writes down what it was asked to open.
  std::vector<std::string> RecordingOpener() {
    const fs::path bin = root / "test-bin";
    fs::create_directories(bin);
    {
      std::ofstream script(bin / "xdg-open");
      script << "#!/bin/sh\necho \"$#:$1\" > '" << Record().string() << ".part'\nmv '"
             << Record().string() << ".part' '" << Record().string() << "'\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    return {"PATH=" + bin.string() + ":" + (path ? path : "/usr/bin")};
  }
  fs::path Record() const { return root / "opened.txt"; }

  fs::path root;
  std::unique_ptr<XSession> session;
  std::unique_ptr<ClockDriver> driver;
};

TEST_F(InstalledProgramTest, StartsShowsTheClockAndHelpOpensTheInstalledPage) {
  const fs::path program = root / "usr/bin/dorvane";
  ASSERT_TRUE(fs::exists(program));
  const auto clock = driver->Start({program.string()}, RecordingOpener());
  ASSERT_TRUE(clock) << "the installed program shows no clock";
  EXPECT_TRUE(driver->WaitUntilShows(*clock, kClockRed)) << "counting the overrun from 0:1";
  EXPECT_TRUE(driver->WaitForTick(*clock));

  // The clock in the corner with its menu open, over a plain desktop, for the help page.
  Display* display = session->Dpy();
  XSetWindowBackground(display, DefaultRootWindow(display), 0x3c6e91);
  XClearWindow(display, DefaultRootWindow(display));
  XSync(display, False);
  const auto menu = driver->OpenMenu(*clock);
  ASSERT_TRUE(menu);
  const Rect m = session->Geometry(*menu);
  const Rect c = session->Geometry(*clock);
  const int left = std::max(0, m.x - 24), top = std::max(0, m.y - 24);
  const Rect shot{left, top, c.x + c.width - left, c.y + c.height - top};
  fs::create_directories(DORVANE_SCREENSHOTS);
  const std::string ppm = DORVANE_SCREENSHOTS "/dorvane-menu.ppm";
  session->Capture(shot).SavePpm(ppm);
  const std::string png = "convert '" + ppm + "' '" DORVANE_SCREENSHOTS "/dorvane-menu.png'";
  EXPECT_EQ(std::system(png.c_str()), 0);
  fs::remove(ppm);

  driver->ChooseRow(*menu, kHelpRow);
  ASSERT_TRUE(WaitFor([&] { return fs::exists(Record()); }));
  std::ifstream in(Record());
  std::string line;
  std::getline(in, line);
  const fs::path page = root / "usr/share/dorvane/help/index.html";
  EXPECT_TRUE(fs::exists(page));
  // The temporary root's name needs no encoding: the address is the plain path.
  EXPECT_EQ(line, "1:file://" + page.string());
  EXPECT_TRUE(driver->WaitForTick(*clock));
  EXPECT_FALSE(driver->Program().Poll().has_value()) << "still running";
}

TEST_F(InstalledProgramTest, MessageBoxesAreTitledDorvaneThoughTheFileIsLowerCase) {
  driver->Launch({(root / "usr/bin/dorvane").string(), "0"});
  // The warning for zero minutes comes first, then the clock.
  const auto warning = driver->WaitForWindowNamed("Dorvane");
  ASSERT_TRUE(warning) << "no box titled Dorvane";
  session->Key(XK_Return);
  EXPECT_TRUE(WaitFor([&] { return !session->Viewable(*warning); }));
  EXPECT_TRUE(driver->WaitForClock());
}
}  // namespace
