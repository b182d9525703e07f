/*
 * Each case makes a handler throw in a different place and checks that one error message is shown
 * and the clock still ticks. The parameterised suite plants a throwing handler, sets it off
 * through the fake desktop, then advances one second. The last test runs the whole program from a
 * script instead, throws something that is not an Exception, and needs a later step to run and the
 * exit code to be 0.
 */
#include <functional>
#include <stdexcept>

#include "Dorvane.h"
#include "WindowTestFixture.h"

namespace {
// Whatever a handler lets out is shown, and the clock goes on as before.
struct FaultyHandler {
  // Doubles as the test's name suffix, so it must be unique and made of letters and digits.
  const char* what;
  std::function<void(WindowTest&, headless::FakeDesktop&)> plantAndTrigger;
};

class HandlerError : public WindowTest, public testing::WithParamInterface<FaultyHandler> {};

TEST_P(HandlerError, IsShownAndTheClockGoesOn) {
  GetParam().plantAndTrigger(*this, desktop);
  // An assertion, because the next lines index the first message; exactly one also means the error
  // is not shown twice.
  ASSERT_EQ(desktop.messages.size(), 1u);
  // The message gains a full stop that the thrown text does not have.
  EXPECT_EQ(desktop.messages[0].text, "Handler failed.");
  EXPECT_EQ(desktop.messages[0].kind, ui::MessageKind::Error);
  Seconds(1);
  EXPECT_EQ(Shown().Caption, "0:1");
}

// Has the signature of OnClick, so it is assigned there directly; the mouse handlers take more
// arguments and wrap it in a lambda.
void Fail(TObject*) {
  throw Exception("Handler failed");
}

INSTANTIATE_TEST_SUITE_P(
    Of, HandlerError,
    testing::Values(FaultyHandler{"MousePress",
                                  [](WindowTest&, headless::FakeDesktop& desktop) {
                                    Form1->Label1->OnMouseDown = [](TObject* sender, TMouseButton,
                                                                    TShiftState, int,
                                                                    int) { Fail(sender); };
                                    desktop.Click(mbLeft, 1880, 1070);
                                  }},
                    FaultyHandler{"MenuCommand",
                                  [](WindowTest&, headless::FakeDesktop& desktop) {
                                    Form1->About1->OnClick = Fail;
                                    desktop.ChooseFromContextMenu(1880, 1070, "About");
                                  }},
                    FaultyHandler{
                        "Dialog",
                        [](WindowTest&, headless::FakeDesktop& desktop) {
                          // This answer runs while the dialog is asking, so the exception leaves
                          // from inside the menu command that opened it.
                          desktop.queryAnswers.push_back(
                              [](const headless::QueryShown&) -> std::optional<std::string> {
                                throw Exception("Handler failed");
                              });
                          desktop.ChooseFromContextMenu(1880, 1070, "Custom time");
                        }},
                    FaultyHandler{"SystemMove",
                                  [](WindowTest&, headless::FakeDesktop& desktop) {
                                    Form1->Label1->OnMouseMove = [](TObject* sender, TShiftState,
                                                                    int, int) { Fail(sender); };
                                    desktop.MoveBySystem(desktop.FirstForm(), 10, 10);
                                    // Both moves together must lead to a single message, as the
                                    // shared test body counts them.
                                    desktop.Move(20, 20);
                                  }}),
    [](const testing::TestParamInfo<FaultyHandler>& param) { return param.param.what; });

TEST(HandlerErrorInTheProgram, LeavesTheMessageLoopRunning) {
  headless::FakeDesktop& desktop = headless::TheFakeDesktop();
  // There is no fixture here, so the shared desktop is cleared by hand.
  desktop.Reset();
  bool ranAfterTheError = false;
  // The steps capture locals by reference and are queued before RunDorvane, which has to return
  // before those locals go.
  desktop.script.push_back([&] {
    Form1->About1->OnClick = [](TObject*) { throw std::runtime_error("not an Exception"); };
    desktop.ChooseFromContextMenu(1880, 1070, "About");
  });
  desktop.script.push_back([&] {
    ranAfterTheError = true;
    desktop.ChooseFromContextMenu(1880, 1070, "Exit");
  });
  EXPECT_EQ(RunDorvane(), 0);
  EXPECT_TRUE(ranAfterTheError);
  ASSERT_EQ(desktop.messages.size(), 1u);
  // With no Exception there is no text to show, yet the box still appears as an error.
  EXPECT_EQ(desktop.messages[0].text, "");
  EXPECT_EQ(desktop.messages[0].kind, ui::MessageKind::Error);
}
}  // namespace
