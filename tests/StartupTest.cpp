#include "WindowTestFixture.h"

#include "WinApi.h"

namespace {
using StartupTest = WindowTest;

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
  desktop.copyStartingTogether = ui::MonitorArea{1860, 1056, 60, 24};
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
