/*
 * Drives the clock's context menu through the fake desktop and checks what it shows and what each
 * choice does to the countdown. Choices set the clock's remaining seconds and move the radio mark
 * at once, but the label shows the new time only at the next tick, so the tests advance the
 * seconds between choosing and reading the caption. Answers to the menu or the custom time dialog
 * are queued before the action that opens it. The remaining seconds go below zero in overrun,
 * where the label counts upwards.
 */
#include "MenuPlacement.h"
#include "WindowTestFixture.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {
using MenuTest = WindowTest;

// Holds one entry for each radio item in menu order, so its indexes are not menu rows: 45 Minutes
// is row 4 of the menu but mark 2 here, after the title and the line are left out.
std::vector<bool> Marks() {
  std::vector<bool> marks;
  for (TMenuItem* item : Form1->PopupMenu1->Items->Items())
    if (item->RadioItem()) marks.push_back(item->Checked());
  return marks;
}

// The row must be below kRows, as the index is not checked. The vectors compare equal only if the
// menu has exactly kRows radio items: nine presets and the custom time, which is mark 9.
std::vector<bool> MarkOnly(std::size_t row) {
  std::vector<bool> marks(DurationTable::kRows, false);
  marks[row] = true;
  return marks;
}

TEST_F(MenuTest, RightClickOpensTheWholeMenuAtThePointer) {
  desktop.Click(mbRight, 1870, 1060);
  ASSERT_EQ(desktop.menus.size(), 1u);
  const headless::MenuShown& menu = desktop.menus[0];
  EXPECT_EQ(menu.x, 1870);
  EXPECT_EQ(menu.y, 1060);
  const std::vector<std::string> captions = {
      "Dorvane",    "-",          "60 Minutes", "50 Minutes", "45 Minutes", "40 Minutes",
      "30 Minutes", "20 Minutes", "15 Minutes", "10 Minutes", "5 Minutes",  "Custom time",
      "-",          "Help",       "About",      "Exit"};
  // Must stop the test on a mismatch, because the loop indexes the shown rows by the expected
  // count.
  ASSERT_EQ(menu.rows.size(), captions.size());
  for (std::size_t row = 0; row < captions.size(); ++row) {
    const ui::MenuRow& shown = menu.rows[row];
    EXPECT_EQ(shown.Caption, captions[row]);
    EXPECT_EQ(shown.Separator, row == 1 || row == 12) << row;
    EXPECT_EQ(shown.Enabled, row != 0) << row;
    EXPECT_EQ(shown.RadioItem, row >= 2 && row <= 11) << row;
    // Row 4 is 45 Minutes, marked before anything has been chosen.
    EXPECT_EQ(shown.Checked, row == 4) << row;
  }
}

// Where the menu opens differs by system, as each program's menu is placed: the Linux program
// places its own by the layer's rule (ui::PlaceMenu), flipped near an edge of the monitor holding
// the pointer so that it ends at the pointer; in the Windows program the system's TrackPopupMenu
// places it, pushed back onto the monitor nearest the pointer (the fake desktop of each build
// places it as that system does). The menu is 150 wide here, 18 a row: 288 high on Windows (16
// rows), 252 on Linux, where the two separators are dividers under the rows before them (14).
TEST_F(MenuTest, TheMenuOpensAtThePointerAndStaysOnAMonitorAsItsSystemPlacesIt) {
  desktop.otherMonitors = {{1920, 0, 1280, 1024}};
  const struct {
    const char* what;
    int formLeft, formTop, x, y;
    ui::MenuCorner onLinux, onWindows;
  } cases[] = {
      {"in the middle of the primary", 700, 300, 720, 310, {720, 310}, {720, 310}},
      {"in the primary's corner", 1860, 1056, 1870, 1060, {1720, 808}, {1770, 792}},
      {"in the second monitor's corner", 3140, 1000, 3190, 1020, {3040, 768}, {3050, 736}},
      // Below the shorter second monitor, on none: the primary on Linux, the nearest on Windows.
      {"below the second monitor", 2500, 1030, 2510, 1040, {1770, 788}, {2510, 736}},
  };
  for (const auto& c : cases) {
    // Brings the form under the point to be clicked, so that the right click lands on it.
    desktop.MoveBySystem(form, c.formLeft, c.formTop);
    std::optional<ui::Rect> area;
    // The menu's area is read from inside the answer, while the menu is still open; returning no
    // row then dismisses it.
    desktop.menuAnswers.push_back([&](const headless::MenuShown& menu) {
      area = desktop.AreaOf(menu.window);
      return std::optional<std::size_t>();
    });
    desktop.Click(mbRight, c.x, c.y);
    // Shows that the answer ran, and guards the dereferences below.
    ASSERT_TRUE(area) << c.what;
#ifdef _WIN32
    // In the primary's corner the menu is pushed back to 1920 - 150 = 1770 and 1080 - 288 = 792.
    const ui::MenuCorner expected = c.onWindows;
    const int height = 288;
#else
    // For the same corner the menu ends at the pointer: 1870 - 150 = 1720 and 1060 - 252 = 808.
    // Below the second monitor, 2510 - 150 = 2360 is still off the primary, so the left becomes
    // 1920 - 150 = 1770.
    const ui::MenuCorner expected = c.onLinux;
    const int height = 252;
#endif
    EXPECT_EQ(area->Left, expected.Left) << c.what;
    EXPECT_EQ(area->Top, expected.Top) << c.what;
    EXPECT_EQ(area->Height, height) << c.what;
  }
}

TEST_F(MenuTest, TheTitleRowIsGreyedAndDoesNothing) {
  // Clicks the item directly, past the menu, so that the handler's absence is tested and not only
  // the greying.
  Form1->Dorvane1->Click();
  EXPECT_FALSE(Form1->Dorvane1->Enabled());
  EXPECT_FALSE(static_cast<bool>(Form1->Dorvane1->OnClick));
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Marks(), MarkOnly(2));
}

TEST_F(MenuTest, EveryPresetMovesTheMarkAndStartsItsDurationAtTheNextTick) {
  const std::vector<std::pair<std::string, int>> presets = {
      {"60 Minutes", 60}, {"50 Minutes", 50}, {"45 Minutes", 45},
      {"40 Minutes", 40}, {"30 Minutes", 30}, {"20 Minutes", 20},
      {"15 Minutes", 15}, {"10 Minutes", 10}, {"5 Minutes", 5}};
  // The presets are in menu order, so the loop index is also the index of the expected mark.
  for (std::size_t row = 0; row < presets.size(); ++row) {
    const auto& [caption, minutes] = presets[row];
    // A tick first, so that the caption read next is that of the previous preset already running.
    Seconds(1);
    const std::string before = Shown().Caption;
    Choose(caption);
    EXPECT_EQ(Marks(), MarkOnly(row)) << caption;
    EXPECT_EQ(Clock.RemainingSeconds, minutes * 60);
    EXPECT_EQ(Clock.SelectedMinutes, minutes);
    EXPECT_EQ(Shown().Caption, before) << "nothing changes until the next tick";
    Seconds(1);
    // For 60 Minutes, 3600 seconds become 3599 at the tick, shown as 59:59.
    EXPECT_EQ(Shown().Caption, std::to_string(minutes - 1) + ":59");
    EXPECT_EQ(Shown().FontColor, clBlue);
  }
}

TEST_F(MenuTest, ChoosingTheMarkedPresetAgainRestartsIt) {
  Seconds(10);
  Choose("45 Minutes");
  Seconds(10);
  Choose("45 Minutes");
  // The full 45 * 60, not the 2690 left after ten seconds of the first run.
  EXPECT_EQ(Clock.RemainingSeconds, 2700);
  EXPECT_EQ(Marks(), MarkOnly(2));
}

TEST_F(MenuTest, CustomEntryAsksWithTheSelectedMinutesAndKeepsItsCaption) {
  Choose("30 Minutes");
  AnswerQuery("25");
  Choose("Custom time");
  ASSERT_EQ(desktop.queries.size(), 1u);
  EXPECT_EQ(desktop.queries[0].title, "Please enter the countdown number of minutes.");
  EXPECT_EQ(desktop.queries[0].prompt, "Countdown Minutes");
  // The dialog starts with the minutes last selected, here the preset's.
  EXPECT_EQ(desktop.queries[0].initial, "30");
  EXPECT_EQ(Form1->Customtime1->Caption(), "Custom time (25)");
  EXPECT_EQ(Marks(), MarkOnly(9));
  EXPECT_EQ(Clock.RemainingSeconds, 1500);
  EXPECT_TRUE(desktop.messages.empty());

  Choose("10 Minutes");
  EXPECT_EQ(Marks(), MarkOnly(7));
  // Choosing a preset moves the mark away but leaves the custom minutes in the caption, so the
  // item must from now on be found by its longer name.
  EXPECT_EQ(Form1->Customtime1->Caption(), "Custom time (25)");
  Choose("Custom time (25)");  // cancelled
  // Starts from the 10 of the preset, not from the 25 still in the caption.
  EXPECT_EQ(desktop.queries.back().initial, "10");
}

TEST_F(MenuTest, CancellingTheCustomEntryChangesNothing) {
  Choose("15 Minutes");
  Seconds(2);
  AnswerQuery(std::nullopt);
  Choose("Custom time");
  EXPECT_EQ(Marks(), MarkOnly(6));
  EXPECT_EQ(Form1->Customtime1->Caption(), "Custom time");
  // The two seconds that passed before the dialog stay counted; a cancelled entry neither restarts
  // nor stops the countdown.
  EXPECT_EQ(Clock.RemainingSeconds, 900 - 2);
  EXPECT_EQ(Clock.SelectedMinutes, 15);
}

// Text that is no number counts as 0. A typed 0 is -1 second after one tick, shown as 0:1; -5
// starts at -300 and shows 5:1 at -301. Seconds below ten are not padded here.
TEST_F(MenuTest, CustomEntriesNotAboveZeroWarnAndRunInOverrun) {
  struct Case {
    std::string typed, caption, firstTick;
  };
  for (const Case& c : std::vector<Case>{{"0", "Custom time (0)", "0:1"},
                                         {"ten", "Custom time (0)", "0:1"},
                                         {"-5", "Custom time (-5)", "5:1"}}) {
    // The cases share one window, so earlier messages are dropped for the count below to hold.
    desktop.messages.clear();
    AnswerQuery(c.typed);
    // The caption changes with each entry, so the item is looked up by the one it has now.
    Choose(Form1->Customtime1->Caption());
    EXPECT_EQ(Form1->Customtime1->Caption(), c.caption);
    EXPECT_TRUE(Form1->Customtime1->Checked());
    ASSERT_EQ(desktop.messages.size(), 1u) << c.typed;
    EXPECT_EQ(desktop.messages[0].text, "You should input a >0Countdown minutes!");
    EXPECT_EQ(desktop.messages[0].title, "Dorvane");
    EXPECT_EQ(desktop.messages[0].kind, ui::MessageKind::Information);
    Seconds(1);
    EXPECT_EQ(Shown().Caption, c.firstTick);
    EXPECT_EQ(Shown().FontColor, clRed);
  }
}

TEST_F(MenuTest, TheClockTicksOnWhileTheCustomDialogIsOpen) {
  Choose("5 Minutes");
  std::vector<std::string> seen;
  // Ticks are sent from inside the answer, while the dialog waits: 300 seconds fall to 298, shown
  // as 4:58.
  desktop.queryAnswers.push_back([&](const headless::QueryShown&) {
    Seconds(2);
    seen.push_back(Shown().Caption);
    return std::optional<std::string>("1");
  });
  Choose("Custom time");
  EXPECT_EQ(seen, std::vector<std::string>{"4:58"});
  // The answer has already set one minute, but the old time stays until the next tick.
  EXPECT_EQ(Shown().Caption, "4:58");
  Seconds(1);
  EXPECT_EQ(Shown().Caption, "0:59");
  EXPECT_EQ(Shown().FontColor, clGreen);
}

TEST_F(MenuTest, AboutShowsFourLinesEachFollowedByABlankLine) {
  Choose("About");
  ASSERT_EQ(desktop.messages.size(), 1u);
  // The fourth line comes from MakerSiteText, so the test follows that constant.
  EXPECT_EQ(desktop.messages[0].text,
            std::string("About\n\nDorvane\n\nversion 1.3\n\n") + MakerSiteText + "\n\n");
  EXPECT_EQ(desktop.messages[0].title, "Dorvane");
}

TEST_F(MenuTest, HelpOpensThePageThatShipsWithTheProgramOrTheHelpSite) {
  // The program as installed under a prefix whose name needs encoding in an address.
  const std::filesystem::path prefix =
      std::filesystem::path(testing::TempDir()) / ("dorvane help " + std::to_string(getpid()));
  // The page is looked for relative to the program, from bin across to share. Only the folders and
  // the page are made; the program file itself is not needed.
  std::filesystem::create_directories(prefix / "bin");
  std::filesystem::create_directories(prefix / "share/dorvane/help");
  std::ofstream(prefix / "share/dorvane/help/index.html") << "<html></html>\n";
  desktop.executablePath = (prefix / "bin/dorvane").string();
  Choose("Help");
  // The temporary folder as an address: "/tmp/" stays, "C:\\Temp\\" becomes "/C:/Temp/".
  std::string folder = testing::TempDir();
  // Brings a Windows path to the form used in an address; a drive letter also needs a slash before
  // it.
  std::replace(folder.begin(), folder.end(), '\\', '/');
  if (folder.front() != '/') folder.insert(0, "/");
  // A non-empty HelpPageAddress is expected to win over the installed page. Otherwise the address
  // is the page's file, with the spaces of the folder name written as %20.
  const std::string expected = *HelpPageAddress ? std::string(HelpPageAddress)
                                                : "file://" + folder + "dorvane%20help%20" +
                                                      std::to_string(getpid()) +
                                                      "/share/dorvane/help/index.html";
  EXPECT_EQ(desktop.documentsOpened, std::vector<std::string>{expected});
  EXPECT_TRUE(desktop.messages.empty());
  // The checks above do not end the test when they fail, so the folder is removed in that case
  // too.
  std::filesystem::remove_all(prefix);
}

TEST_F(MenuTest, DismissingTheMenuChangesNothing) {
  Seconds(3);
  desktop.Click(mbRight, MiddleX(), MiddleY());
  EXPECT_EQ(desktop.menus.size(), 1u);
  EXPECT_EQ(Marks(), MarkOnly(2));
  // No duration was chosen, so the clock began at 0 and three ticks took it to -3; opening and
  // dismissing the menu leaves that alone.
  EXPECT_EQ(Clock.RemainingSeconds, -3);
}
}  // namespace
