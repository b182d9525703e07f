#include "ModalBox.h"

#include "WindowTestFixture.h"

namespace {

TEST(ModalBoxRule, WhileABoxIsOpenAFormTakesOnlyTheReleaseOfAPressUnderWay) {
  struct Case {
    int boxes;
    ui::MouseEventKind kind;
    bool pressUnderWay;
    bool taken;
  };
  using enum ui::MouseEventKind;
  const std::vector<Case> cases = {
      {0, Press, false, true},    {0, Press, true, true},     {0, Move, false, true},
      {0, Move, true, true},      {0, Release, false, true},  {0, Release, true, true},
      {1, Press, false, false},   {1, Press, true, false},    {1, Move, false, false},
      {1, Move, true, false},     {1, Release, false, false}, {1, Release, true, true},
      {2, Release, false, false}, {2, Release, true, true},   {2, Press, false, false},
  };
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<ui::ModalBox>> open;
    for (int box = 0; box < c.boxes; ++box) open.push_back(std::make_unique<ui::ModalBox>());
    EXPECT_EQ(ui::ABoxIsOpen(), c.boxes > 0);
    EXPECT_EQ(ui::FormTakesMouse(c.kind, c.pressUnderWay), c.taken)
        << c.boxes << " boxes, event " << static_cast<int>(c.kind) << ", press under way "
        << c.pressUnderWay;
  }
  EXPECT_FALSE(ui::ABoxIsOpen()) << "every box closed";
}

using ModalBoxTest = WindowTest;

// Whatever the mouse does on the clock while the about box is open reaches no handler; once the
// box is closed the clock answers again.
TEST_F(ModalBoxTest, TheClockIgnoresTheMouseWhileABoxIsOpen) {
  Seconds(5);
  const int left = Window().Left;
  desktop.whileMessageShown = [&](const headless::MessageShown&) {
    desktop.DoubleClick(MiddleX(), MiddleY());  // would restart the count
    desktop.Press(mbLeft, MiddleX(), MiddleY());
    desktop.Move(MiddleX() - 100, MiddleY());  // would drag the clock
    desktop.Release(mbLeft, MiddleX() - 100, MiddleY());
    desktop.Click(mbRight, MiddleX(), MiddleY());  // would open a second menu
  };
  Choose("About");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.menus.size(), 1u) << "only the menu that opened the box";
  EXPECT_EQ(Clock.RemainingSeconds, -5);
  EXPECT_EQ(Window().Left, left);
  EXPECT_EQ(DragActive, 0);

  desktop.whileMessageShown = nullptr;
  desktop.DoubleClick(MiddleX(), MiddleY());
  EXPECT_EQ(Clock.RemainingSeconds, 45 * 60);
}

// A drag under way when a box opens (an error shown from the tick) ends with its release, made
// while the box is open: afterwards the clock does not follow a pointer without a button.
TEST_F(ModalBoxTest, ADragUnderWayEndsWithItsReleaseDuringTheBox) {
  desktop.Press(mbLeft, MiddleX(), MiddleY());
  desktop.whileMessageShown = [&](const headless::MessageShown&) {
    desktop.Release(mbLeft, MiddleX(), MiddleY());
  };
  Form1->Timer1->OnTimer = [](TObject*) { throw Exception("Tick failed"); };
  Seconds(1);
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(DragActive, 0);
  const int left = Window().Left;
  desktop.Move(MiddleX() - 50, MiddleY());
  EXPECT_EQ(Window().Left, left);
}
}  // namespace
