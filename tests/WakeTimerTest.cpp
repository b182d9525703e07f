// The Windows program's wake-up timer: which SetTimer and KillTimer calls the rings and the
// timers' requests lead to.
#include "WakeTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SysUtils.h"

namespace {

using ui::TimePoint;

// The system's timer and clock: records what is asked of the system, "Set <period>" and "Kill".
class FakeSystem final : public ui::WakeTimerHost {
 public:
  TimePoint now = 0;
  std::vector<std::string> calls;
  int refusals = 0;              // the next SetTimer calls that fail
  std::function<void()> onTick;  // the due timers: run at each dispatch
  int dispatches = 0;

  TimePoint Now() override { return now; }
  bool SetSystemTimer(TimePoint period) override {
    calls.push_back("Set " + std::to_string(period));
    if (refusals == 0) return true;
    --refusals;
    return false;
  }
  void KillSystemTimer() override { calls.push_back("Kill"); }
  void DispatchDueTimers() noexcept override {
    ++dispatches;
    // A copy: the timers may change what the next tick does.
    const std::function<void()> tick = onTick;
    if (tick) tick();
  }
  // What was asked since the last look.
  std::string Calls() {
    std::string text;
    for (const std::string& call : calls) text += (text.empty() ? "" : ", ") + call;
    calls.clear();
    return text;
  }
};

class WakeTimerTest : public testing::Test {
 protected:
  FakeSystem system;
  ui::WakeTimer timer{system};

  // The system's timer rings at `at`.
  void RingAt(TimePoint at) {
    system.now = at;
    timer.Rang();
  }
};

// ---- the ticks of a clock: each ring's timers ask for the next deadline ----------------------

enum class Event {
  Ask,   // a timer is started: the layer asks to wake at `deadline`, outside any ring
  Ring,  // the system's timer rings; the due timers then ask for `deadline` (0: for none)
};

struct Step {
  TimePoint at;
  Event event;
  TimePoint deadline;
  const char* calls;  // what the system is asked for on this step
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

class Ticks : public WakeTimerTest, public testing::WithParamInterface<Sequence> {};

TEST_P(Ticks, AskTheSystemOnlyWhenTheTimerMustChange) {
  for (const Step& step : GetParam().steps) {
    system.now = step.at;
    system.onTick = [this, step] {
      if (step.deadline) timer.WakeAt(step.deadline);
    };
    if (step.event == Event::Ask)
      timer.WakeAt(step.deadline);
    else
      timer.Rang();
    EXPECT_EQ(system.Calls(), step.calls) << "at " << step.at;
  }
}

constexpr Event Ask = Event::Ask, Ring = Event::Ring;

INSTANTIATE_TEST_SUITE_P(
    WakeTimer, Ticks,
    testing::Values(
        // Set once; rings up to kSlack late keep it running for the next second.
        Sequence{"InStepRingsKeepTheTimer",
                 {{0, Ask, 1000, "Set 1000"},
                  {1000, Ring, 2000, ""},
                  {2003, Ring, 3000, ""},
                  {3005, Ring, 4000, ""},
                  {4001, Ring, 5000, ""}}},
        // A ring later than the slack: set for the rest of the step, then, at the next ring in
        // step and before the handlers run, with the step as its period; kept from then on.
        Sequence{"ALateRingSetsItForTheRestOfTheStepThenForTheStep",
                 {{0, Ask, 1000, "Set 1000"},
                  {1006, Ring, 2000, "Set 994"},
                  {2001, Ring, 3000, "Set 1000"},
                  {3001, Ring, 4000, ""}}},
        // An early ring finds nothing due: the timers ask for the same deadline again, and the
        // timer is set for the shortest period the system takes; a step is never adopted at it.
        Sequence{"AnEarlyRingSetsItAgain",
                 {{0, Ask, 1000, "Set 1000"},
                  {1006, Ring, 2000, "Set 994"},
                  {1999, Ring, 2000, "Set 10"},
                  {2009, Ring, 3000, "Set 991"},
                  {3000, Ring, 4000, "Set 1000"},
                  {4000, Ring, 5000, ""}}},
        // The step changes: the timer is set for the rest of the new step, and takes the new step
        // as its period at the next ring.
        Sequence{"AChangedStepIsAdoptedAtTheRing",
                 {{0, Ask, 1000, "Set 1000"},
                  {1002, Ring, 1500, "Set 498"},
                  {1501, Ring, 2000, "Set 500"},
                  {2001, Ring, 2500, ""},
                  {2502, Ring, 4500, "Set 1998"},
                  {4500, Ring, 6500, "Set 2000"},
                  {6500, Ring, 8500, ""}}},
        // A timer started between rings brings the deadline forward: set again for it, and for a
        // period at the next ring.
        Sequence{"ANewDeadlineBetweenRingsSetsItAfresh",
                 {{0, Ask, 1000, "Set 1000"},
                  {500, Ask, 800, "Set 300"},
                  {500, Ask, 800, ""},
                  {800, Ring, 1800, "Set 1000"},
                  {1800, Ring, 2800, ""}}},
        // No timer asks for a wake-up: the timer is stopped, and set afresh when one is started.
        Sequence{"NoRequestStopsIt",
                 {{0, Ask, 1000, "Set 1000"},
                  {1000, Ring, 2000, ""},
                  {2000, Ring, 0, "Kill"},
                  {5000, Ask, 6000, "Set 1000"},
                  {6000, Ring, 7000, ""}}},
        // Periods beyond the system's longest are never asked for, neither when set nor when a
        // ring would adopt the step.
        Sequence{"AStepLongerThanTheSystemTakes",
                 {{0, Ask, 1000, "Set 1000"},
                  {1000, Ring, 3000001000, "Set 2147483647"},
                  {3000001000, Ring, 3000002000, "Set 1000"},
                  {3000002000, Ring, 3000003000, ""}}}),
    [](const testing::TestParamInfo<Sequence>& test) { return std::string(test.param.name); });

// ---- a handler's modal loop: the rings come in the loop of a box that a tick opened ----------

TEST_F(WakeTimerTest, ARingInABoxBeforeTheTimersAskedAgainStopsTheTimerUntilTheyDo) {
  timer.WakeAt(1000);
  system.Calls();
  system.onTick = [this] {
    system.onTick = nullptr;
    RingAt(2000);  // in the box
    EXPECT_EQ(system.Calls(), "Kill");
    system.now = 5500;  // the box is closed
    timer.WakeAt(6000);
  };
  RingAt(1000);
  EXPECT_EQ(system.dispatches, 1) << "the due timers ran again inside their own handler";
  EXPECT_EQ(system.Calls(), "Set 500");
}

TEST_F(WakeTimerTest, ARingInABoxAfterTheTimersAskedAgainRunsThemThere) {
  timer.WakeAt(1000);
  system.Calls();
  system.onTick = [this] {
    timer.WakeAt(2000);  // the next second, then a box
    system.onTick = [this] { timer.WakeAt(3000); };
    RingAt(2000);
  };
  RingAt(1000);
  EXPECT_EQ(system.dispatches, 2);
  EXPECT_EQ(system.Calls(), "") << "the timer kept ringing each second";
  system.onTick = [this] { timer.WakeAt(4000); };
  RingAt(3000);
  EXPECT_EQ(system.Calls(), "");
}

// ---- the system refuses a timer -----------------------------------------------------------------

TEST_F(WakeTimerTest, ARefusedTimerIsAnErrorAndTheNextRequestSetsItAfresh) {
  timer.WakeAt(1000);
  system.now = 500;
  system.refusals = 1;
  try {
    timer.WakeAt(700);
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message, "Not enough timers available");
  }
  system.Calls();
  // Not taken for the timer set before: what the system runs now is unknown.
  timer.WakeAt(1000);
  EXPECT_EQ(system.Calls(), "Set 500");
}

TEST_F(WakeTimerTest, AStepRefusedAtTheRingIsAskedForAtTheRequest) {
  timer.WakeAt(1000);
  system.onTick = [this] { timer.WakeAt(system.now / 1000 * 1000 + 1000); };
  RingAt(1006);  // late: set for the rest of the step
  system.Calls();
  system.refusals = 1;
  RingAt(2001);
  EXPECT_EQ(system.Calls(), "Set 1000, Set 999");
  RingAt(3000);
  EXPECT_EQ(system.Calls(), "Set 1000");
  RingAt(4000);
  EXPECT_EQ(system.Calls(), "");
}

}  // namespace
