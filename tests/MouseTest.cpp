/*
 * Presses, moves and releases the simulated mouse over the clock and checks where its window goes
 * and when the count restarts. The form starts at 1860,1056, from which the expected places are
 * worked out. A second fixture first lets the system move the window, to check that the form, its
 * menu and its drags go by the new place.
 */
#include "WindowTestFixture.h"

namespace {
using MouseTest = WindowTest;

TEST_F(MouseTest, LeftDragMovesTheWindowWithThePointer) {
  const int x = MiddleX(), y = MiddleY();
  desktop.Press(mbLeft, x, y);
  desktop.Move(x - 10, y - 3);
  // The distance counts from the press and not from the last move: 400 left of 1860 is 1460,
  // whatever the step before did.
  desktop.Move(x - 400, y - 200);
  EXPECT_EQ(Window().Left, 1860 - 400);
  EXPECT_EQ(Window().Top, 1056 - 200);
  desktop.Release(mbLeft, x - 400, y - 200);
  EXPECT_EQ(DragActive, 0);
  desktop.Move(x - 500, y - 300);
  EXPECT_EQ(Window().Left, 1460);
  EXPECT_EQ(Window().Top, 856);
}

TEST_F(MouseTest, DraggingIsNotLimitedToTheScreen) {
  const int x = MiddleX(), y = MiddleY();
  desktop.Press(mbLeft, x, y);
  desktop.Move(x + 300, y + 100);
  desktop.Release(mbLeft, x + 300, y + 100);
  // 2160 is past the right edge of a screen 1920 wide.
  EXPECT_EQ(Window().Left, 2160);
  EXPECT_EQ(Window().Top, 1156);
}

TEST_F(MouseTest, RightButtonNeverDragsAndItsReleaseEndsALeftDrag) {
  const int x = MiddleX(), y = MiddleY();
  desktop.Press(mbRight, x, y);
  desktop.Move(x - 50, y - 50);
  EXPECT_EQ(Window().Left, 1860);
  desktop.Release(mbRight, x - 50, y - 50);

  desktop.Press(mbLeft, x, y);
  EXPECT_EQ(DragActive, 1);
  // The anchor is the pointer's offset inside the window, which stays the same throughout a drag.
  EXPECT_EQ(DragAnchorX, x - 1860);
  EXPECT_EQ(DragAnchorY, y - 1056);
  desktop.Press(mbRight, x, y);
  desktop.Release(mbRight, x, y);  // dismisses the context menu it opens
  EXPECT_EQ(DragActive, 0);
  desktop.Move(x - 50, y - 50);
  EXPECT_EQ(Window().Left, 1860);
  // One menu for each right click, even the one released 50 pixels away from its press.
  EXPECT_EQ(desktop.menus.size(), 2u);
}

TEST_F(MouseTest, DoubleClickRestartsTheDurationFromTheNextTickOnly) {
  Choose("20 Minutes");
  Seconds(90);
  // 1200 seconds less 90 are 1110, or 18:30.
  EXPECT_EQ(Shown().Caption, "18:30");
  desktop.DoubleClick(MiddleX(), MiddleY());
  EXPECT_EQ(Clock.RemainingSeconds, 1200);
  EXPECT_EQ(Shown().Caption, "18:30");
  EXPECT_TRUE(Form1->N201->Checked());
  EXPECT_EQ(Window().Left, 1860);
  Seconds(1);
  EXPECT_EQ(Shown().Caption, "19:59");
  EXPECT_EQ(Shown().FontColor, clBlue);
}

TEST_F(MouseTest, DoubleClickOnAFreshClockStartsFortyFiveMinutes) {
  Seconds(5);
  desktop.DoubleClick(MiddleX(), MiddleY());
  Seconds(1);
  EXPECT_EQ(Shown().Caption, "44:59");
  EXPECT_TRUE(Form1->N451->Checked());
}
}  // namespace

namespace {
class MovedBySystem : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Read after the window exists and before the system moves it, so that any update the move
    // causes shows up as a difference.
    updatesBefore = desktop.At(form).updates;
    desktop.MoveBySystem(form, 700, 300);  // e.g. an Alt+drag by the window manager
  }
  int updatesBefore = 0;
};

TEST_F(MovedBySystem, TheFormFollowsWithoutBeingMovedAgain) {
  EXPECT_EQ(Form1->Left(), 700);
  EXPECT_EQ(Form1->Top(), 300);
  // The form takes over the place without sending its window there again.
  EXPECT_EQ(desktop.At(form).updates, updatesBefore);
  EXPECT_EQ(Window().Left, 700);
}

TEST_F(MovedBySystem, TheMenuOpensAtThePointerThere) {
  desktop.Click(mbRight, 720, 310);
  ASSERT_EQ(desktop.menus.size(), 1u);
  EXPECT_EQ(desktop.menus[0].x, 720);
  EXPECT_EQ(desktop.menus[0].y, 310);
}

TEST_F(MovedBySystem, ADragMovesByExactlyThePointersDistance) {
  desktop.Press(mbLeft, 720, 310);
  desktop.Move(725, 312);
  desktop.Move(800, 350);
  desktop.Release(mbLeft, 800, 350);
  // The press at 720,310 is 20,10 inside the moved window, so a pointer at 800,350 puts it at
  // 780,340. An anchor kept from the old place would make it jump.
  EXPECT_EQ(Window().Left, 780);
  EXPECT_EQ(Window().Top, 340);
}
}  // namespace
