/*
 * Checks when timer ticks run and what they show, on a desktop whose time moves only as the test
 * tells it. Stall lets time pass without waking the loop, so the Advance(0) after it runs the
 * overdue ticks in one catch-up. Timers added by a test run beside the clock's own, whose count
 * shows whether they disturbed it. The later tests count label updates and raises to see that a
 * catch-up is displayed once.
 */
#include "WindowTestFixture.h"

namespace {
using TimerSchedule = WindowTest;

TEST_F(TimerSchedule, DeadlinesMissedWhileTheLoopWasBlockedAreCaughtUp) {
  Choose("45 Minutes");
  desktop.Stall(3500);  // nothing woke the loop for 3.5 s
  // Runs the ticks due at 1000, 2000 and 3000 in one go: 2700 - 3 = 2697 seconds, which is 44:57.
  desktop.Advance(0);
  EXPECT_EQ(Clock.RemainingSeconds, 2700 - 3);
  EXPECT_EQ(Shown().Caption, "44:57");
  // The next deadline stays on the whole-second grid counted from the start.
  EXPECT_EQ(desktop.wakeAt, std::optional<ui::TimePoint>(4000));
  desktop.Advance(499);
  EXPECT_EQ(Clock.RemainingSeconds, 2700 - 3);
  desktop.Advance(1);
  EXPECT_EQ(Clock.RemainingSeconds, 2700 - 4);
}

TEST_F(TimerSchedule, FortyFiveMinutesOfSleepAreFortyFiveMinutesOnTheClock) {
  Choose("45 Minutes");
  desktop.Stall(45 * 60 * 1000);
  desktop.Advance(0);
  EXPECT_EQ(Clock.RemainingSeconds, 0);
  EXPECT_EQ(Shown().Caption, "0:0");
  EXPECT_EQ(Shown().FontColor, clRed);
}

TEST_F(TimerSchedule, OneWakeUpPerSecondAndNoDriftOverAnHour) {
  const int before = desktop.wakeRequests;
  // The last deadline in this span is 3600000; the extra 999 ms would expose a tick that came
  // early.
  desktop.Advance(3600 * 1000 + 999);
  EXPECT_EQ(Clock.RemainingSeconds, -3600);
  EXPECT_EQ(desktop.wakeRequests - before, 3600);
  EXPECT_EQ(desktop.wakeAt, std::optional<ui::TimePoint>(3601 * 1000));
}

TEST_F(TimerSchedule, DisablingStopsTheTicksAndEnablingCountsFromThatMoment) {
  desktop.Advance(1500);
  Form1->Timer1->Enabled = false;
  desktop.Advance(5000);
  EXPECT_EQ(Clock.RemainingSeconds, -1);
  // The half second that had passed before the stop is dropped: the next tick is due at 7500, not
  // on the old grid at 7000.
  Form1->Timer1->Enabled = true;  // at 6500
  desktop.Advance(999);
  EXPECT_EQ(Clock.RemainingSeconds, -1);
  desktop.Advance(1);
  EXPECT_EQ(Clock.RemainingSeconds, -2);
}

TEST_F(TimerSchedule, AFailingTickIsShownAndTheTimerKeepsRunning) {
  auto* faulty = new TTimer(Form1);
  int calls = 0;
  faulty->OnTimer = [&calls](TObject*) {
    ++calls;
    if (calls == 1) throw Exception("Tick failed");
    if (calls == 2) throw std::runtime_error("not an Exception");
  };
  Seconds(3);
  EXPECT_EQ(calls, 3);
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[0].text, "Tick failed.");
  EXPECT_EQ(desktop.messages[0].kind, ui::MessageKind::Error);
  EXPECT_EQ(desktop.messages[1].text, "");
  EXPECT_EQ(Clock.RemainingSeconds, -3);  // the clock's own timer was not disturbed
}

TEST_F(TimerSchedule, ATimerFreedByAnotherTimersHandlerNeverFires) {
  auto* first = new TTimer(Form1);
  auto* second = new TTimer(Form1);
  int secondCalls = 0;
  // Both timers are due at the same moment, so the second is freed while its tick is already due.
  // Nulling the captured pointer makes the delete on the next tick do nothing.
  first->OnTimer = [&second](TObject*) {
    delete second;
    second = nullptr;
  };
  second->OnTimer = [&secondCalls](TObject*) { ++secondCalls; };
  Seconds(2);
  EXPECT_EQ(secondCalls, 0);
  EXPECT_EQ(Clock.RemainingSeconds, -2);
}

TEST_F(TimerSchedule, TicksKeepComingWhileAMessageBoxIsOpen) {
  std::vector<std::string> seen;
  desktop.whileMessageShown = [&](const headless::MessageShown&) {
    for (int second = 0; second < 3; ++second) {
      Seconds(1);
      seen.push_back(Shown().Caption);
    }
  };
  Choose("About");
  EXPECT_EQ(seen, (std::vector<std::string>{"0:1", "0:2", "0:3"}));
}
TEST_F(TimerSchedule, ATimerFreedByItsOwnHandlerIsLeftAlone) {
  // Run under the address sanitizer, a write to the freed timer would end the test.
  auto* once = new TTimer(Form1);
  int calls = 0;
  // The closure belongs to the timer it deletes, so its captures must not be used after the
  // delete; the count has to come first.
  once->OnTimer = [&calls, once](TObject*) {
    ++calls;
    delete once;
  };
  Seconds(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Clock.RemainingSeconds, -3);
}

}  // namespace

namespace {
using CatchUp = WindowTest;

TEST_F(CatchUp, EightHoursOfSleepCountEveryTickButShowAndRaiseOnce) {
  Choose("60 Minutes");
  Seconds(1);
  const int labelUpdates = desktop.At(label).updates;
  const int raises = desktop.At(form).raises;
  desktop.Stall(8 * 3600 * 1000);
  desktop.Advance(0);
  // 3599 - 28800 = -25201, and 25201 seconds are 420 minutes and 1 second; minutes do not roll
  // over into hours.
  EXPECT_EQ(Clock.RemainingSeconds, 3600 - 1 - 8 * 3600);
  EXPECT_EQ(Shown().Caption, "420:1");
  EXPECT_EQ(Shown().FontColor, clRed);
  EXPECT_EQ(desktop.At(label).updates - labelUpdates, 1);
  EXPECT_EQ(desktop.At(form).raises - raises, 1);
  // An ordinary second is shown and raised once as well.
  Seconds(1);
  EXPECT_EQ(Shown().Caption, "420:2");
  EXPECT_EQ(desktop.At(label).updates - labelUpdates, 2);
  EXPECT_EQ(desktop.At(form).raises - raises, 2);
}

TEST_F(CatchUp, WhatWasCollectedIsShownBeforeABoxOpensFromATick) {
  // A failing tick after others in the same catch-up: its error box must not hide them.
  std::string shownUnderTheBox;
  auto* faulty = new TTimer(Form1);
  faulty->Interval = 3000;
  faulty->OnTimer = [](TObject*) { throw Exception("Tick failed"); };
  desktop.whileMessageShown = [&](const headless::MessageShown&) {
    shownUnderTheBox = Shown().Caption;
  };
  desktop.Stall(3000);
  desktop.Advance(0);
  // The third clock tick falls due at 3000 together with the faulty one. Were the label refreshed
  // just at the end of the catch-up, the box would open over the starting caption, Label1.
  EXPECT_EQ(shownUnderTheBox, "0:3");
}
}  // namespace
