#include "WindowTestFixture.h"

#include "ToolWindow.h"
#include "WinApi.h"

namespace {
using StartupTest = WindowTest;

TEST(ToolWindowRule, AFormTakesTheApplicationWindowsToolWindowStyleAndKeepsTheRest) {
  constexpr auto tool = static_cast<std::uint32_t>(WS_EX_TOOLWINDOW);
  constexpr std::uint32_t topmostLayered = 0x00080008;  // a style of the form's own
  const struct {
    std::uint32_t form, application, expected;
  } cases[] = {
      {0, 0, 0},
      {0, tool, tool},
      {tool, 0, 0},
      {tool, tool, tool},
      {topmostLayered, tool, topmostLayered | tool},
      {topmostLayered | tool, 0, topmostLayered},
      // Nothing else of the application window's style passes to the form.
      {0, topmostLayered, 0},
      {topmostLayered, topmostLayered | tool, topmostLayered | tool},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::FormExStyleFollowing(c.form, c.application), c.expected)
        << std::hex << c.form << " under " << c.application;
}

TEST_F(StartupTest, WindowSitsInTheBottomRightCornerWithItsLook) {
  EXPECT_EQ(Window().Left, 1860);
  EXPECT_EQ(Window().Top, 1056);
  EXPECT_EQ(Window().Width, 60);
  EXPECT_EQ(Window().Height, 24);
  EXPECT_TRUE(Window().Borderless);
  EXPECT_TRUE(Window().StayOnTop);
  EXPECT_EQ(Window().Alpha, std::optional<std::uint8_t>(150));
  EXPECT_EQ(Window().TransparentColor, std::optional<TColor>(clBlack));
  EXPECT_EQ(Window().Color, clBtnFace);

  EXPECT_EQ(Shown().Caption, "Label1");
  EXPECT_EQ(Shown().FontColor, clBlue);
  EXPECT_EQ(Shown().FontHeight, -20);
  EXPECT_EQ(Shown().FontName, "MS Sans Serif");
  EXPECT_EQ(Shown().Color, clBtnFace);
  EXPECT_EQ(Shown().Alignment, taCenter);
  EXPECT_EQ(Shown().Left, 0);
  EXPECT_EQ(Shown().Top, 0);
  EXPECT_EQ(Shown().Width, 60);
  EXPECT_EQ(Shown().Height, 24);
}

TEST_F(StartupTest, ApplicationWindowIsAToolWindowThatOwnsTheForm) {
  const HWND app = Application->Handle;
  EXPECT_EQ(desktop.At(app).kind, headless::Window::Kind::Application);
  EXPECT_EQ(desktop.At(app).exStyle & WS_EX_TOOLWINDOW, static_cast<unsigned>(WS_EX_TOOLWINDOW));
  EXPECT_EQ(GetWindowLongA(Application->Handle, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
  // Made before the form it owns.
  EXPECT_EQ(desktop.creationOrder.front(), app);
}

// The form, the window a user sees, is a tool window too (out of the taskbar, the pager and the
// task switcher), as the system reports its style; it follows the application window's style as
// that changes.
TEST_F(StartupTest, TheFormFollowsTheApplicationWindowsToolWindowStyle) {
  const auto tool = static_cast<std::uint32_t>(WS_EX_TOOLWINDOW);
  EXPECT_EQ(desktop.At(form).exStyle & tool, tool);
  const LONG style = GetWindowLongA(Application->Handle, GWL_EXSTYLE);
  SetWindowLongA(Application->Handle, GWL_EXSTYLE, style & ~WS_EX_TOOLWINDOW);
  EXPECT_EQ(desktop.At(form).exStyle & tool, 0u);
  SetWindowLongA(Application->Handle, GWL_EXSTYLE, style);
  EXPECT_EQ(desktop.At(form).exStyle & tool, tool);
}

TEST_F(StartupTest, TimerIsArmedBeforeTheWindowShowsAndTicksFromRedOverrun) {
  EXPECT_TRUE(Form1->Timer1->Armed());
  EXPECT_EQ(desktop.wakeAt, std::optional<ui::TimePoint>(1000));
  desktop.Advance(999);
  EXPECT_EQ(Shown().Caption, "Label1");
  EXPECT_EQ(desktop.At(form).raises, 0);
  desktop.Advance(1);
  EXPECT_EQ(Shown().Caption, "0:1");
  EXPECT_EQ(Shown().FontColor, clRed);
  EXPECT_EQ(desktop.At(form).raises, 1);
  Seconds(1);
  EXPECT_EQ(Shown().Caption, "0:2");
  EXPECT_EQ(desktop.At(form).raises, 2);
}

TEST_F(StartupTest, BesideAnotherCopysClocksItStartsInTheNearestFreePlaceUpTheCorner) {
  TearDown();
  desktop.Reset();
  // Two clocks of other copies: one in the corner, one a slot up; and a window of another
  // program, which a clock may cover.
  desktop.OpenOtherCopyForm({1860, 1056, 60, 24});
  desktop.OpenOtherCopyForm({1860, 1032, 60, 24});
  desktop.OpenOtherProgramWindow({1800, 960, 120, 60});
  InitializeUnit1();
  ApplicationScope scope;
  Application->CreateForm(&Form1);
  Form1->Show();
  const ui::FormLook& look = desktop.At(desktop.FirstForm()).form;
  EXPECT_EQ(look.Left, 1860);
  EXPECT_EQ(look.Top, 1008);
  EXPECT_EQ(Form1->Left(), 1860);
  EXPECT_EQ(Form1->Top(), 1008);
  Form1 = nullptr;
}

// Another copy started at the same moment that shows its clock in the corner while this one
// waits its turn to place its own: this one is placed after it, a slot up, not on the same pixels.
TEST_F(StartupTest, StartedTogetherWithAnotherCopyItStandsBesideThatCopysClock) {
  TearDown();
  desktop.Reset();
  desktop.copyStartingTogether = ui::Rect{1860, 1056, 60, 24};
  InitializeUnit1();
  ApplicationScope scope;
  Application->CreateForm(&Form1);
  Form1->Show();
  EXPECT_FALSE(desktop.copyStartingTogether.has_value()) << "the other copy never went first";
  const ui::FormLook& look = desktop.At(desktop.FirstForm()).form;
  EXPECT_EQ(look.Left, 1860);
  EXPECT_EQ(look.Top, 1032);
  EXPECT_TRUE(desktop.At(desktop.FirstForm()).visible);
  Form1 = nullptr;
}

TEST_F(StartupTest, ScreenSizeDecidesTheCorner) {
  TearDown();
  desktop.Reset();
  desktop.screenWidth = 1280;
  desktop.screenHeight = 1024;
  InitializeUnit1();
  ApplicationScope scope;
  Application->CreateForm(&Form1);
  const ui::FormLook& look = desktop.At(desktop.FirstForm()).form;
  EXPECT_EQ(look.Left, 1220);
  EXPECT_EQ(look.Top, 1000);
  Form1 = nullptr;
}
}  // namespace
