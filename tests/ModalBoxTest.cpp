#include "ModalBox.h"

#include <cstdint>

#include "Dialogs.h"
#include "ThisSystem.h"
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

TEST(ModalBoxRule, ABoxBlocksEveryFormThatTakesInputAndStaysOnTopWhileAnyFormDoes) {
  const HWND a = reinterpret_cast<HWND>(std::uintptr_t{0x10});
  const HWND b = reinterpret_cast<HWND>(std::uintptr_t{0x20});
  const struct {
    const char* what;
    std::vector<ui::FormInput> forms;
    std::vector<HWND> blocked;
    bool onTop;
  } cases[] = {
      {"no form yet", {}, {}, false},
      {"one form", {{a, true, false}}, {a}, false},
      {"one form on top", {{a, true, true}}, {a}, true},
      {"every form, in order", {{a, true, false}, {b, true, false}}, {a, b}, false},
      {"the second on top", {{a, true, false}, {b, true, true}}, {a, b}, true},
      {"the first on top", {{a, true, true}, {b, true, false}}, {a, b}, true},
      // A form that a box under this one blocks still counts for the stacking.
      {"a box under this one blocks one", {{a, false, true}, {b, true, false}}, {b}, true},
      {"a box under this one blocks all", {{a, false, false}, {b, false, false}}, {}, false},
  };
  for (const auto& c : cases) {
    const ui::BoxRules rules = ui::RulesForABox(c.forms);
    EXPECT_EQ(rules.Blocks, c.blocked) << c.what;
    EXPECT_EQ(rules.OnTop, c.onTop) << c.what;
  }
}

using ModalBoxTest = WindowTest;

// The box blocks the clock for as long as it is open, and opens in the middle of the primary
// monitor, on top, as the clock stays on top. A box opened from it (boxes nest) lets the clock go
// only when the outer box closes.
TEST_F(ModalBoxTest, ABoxBlocksTheClockUntilTheLastBoxClosesAndOpensOnTopInTheMiddle) {
  desktop.otherMonitors = {{-1280, 0, 1280, 1024}};
  std::vector<bool> enabledWhileShown;
  std::optional<ui::Rect> area;
  std::uint32_t exStyle = 0;
  desktop.whileMessageShown = [&](const headless::MessageShown& shown) {
    enabledWhileShown.push_back(desktop.At(form).enabled);
    if (shown.text != "About") return;
    area = desktop.AreaOf(shown.window);
    exStyle = desktop.At(shown.window).exStyle;
    ShowMessage("Inner");
    enabledWhileShown.push_back(desktop.At(form).enabled);  // the inner box closed
  };
  ShowMessage("About");
  EXPECT_EQ(enabledWhileShown, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(desktop.At(form).enabled);
  ASSERT_TRUE(area);
  EXPECT_EQ(area->Left, (1920 - area->Width) / 2);
  EXPECT_EQ(area->Top, (1080 - area->Height) / 2);
  EXPECT_EQ(exStyle & static_cast<std::uint32_t>(WS_EX_TOPMOST),
            static_cast<std::uint32_t>(WS_EX_TOPMOST));

  // A clock that does not stay on top: the box need not either.
  Form1->FormStyle = fsNormal;
  exStyle = ~0u;
  desktop.whileMessageShown = [&](const headless::MessageShown& shown) {
    exStyle = desktop.At(shown.window).exStyle;
  };
  ShowMessage("About");
  EXPECT_EQ(exStyle & static_cast<std::uint32_t>(WS_EX_TOPMOST), 0u);
}

// Whatever the mouse does on the clock while the about box is open reaches no handler; once the
// box is closed the clock answers again.
// The custom-time dialog opens laid out as its program lays it out (ui::LayOutQuery, FitQuery):
// wide enough for its whole title, whose 45 characters the fake desktop measures at 315 pixels,
// with the title bar's room beside it (120 in the Linux program, 70 on the fake's Windows), in the
// middle of the primary monitor.
TEST_F(ModalBoxTest, TheCustomTimeDialogIsWideEnoughForItsWholeTitle) {
  std::optional<ui::Rect> area;
  std::size_t titleLength = 0;
  desktop.queryAnswers.push_back([&](const headless::QueryShown& shown) {
    area = desktop.AreaOf(shown.window);
    titleLength = shown.title.size();
    return std::optional<std::string>();
  });
  Form1->Customtime1->Click();
  ASSERT_TRUE(area);
  EXPECT_EQ(titleLength, 45u);
  EXPECT_EQ(area->Width, ui::kThisSystem == ui::System::X11 ? 315 + 120 : 315 + 70);
  EXPECT_EQ(area->Left, (1920 - area->Width) / 2);
}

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
