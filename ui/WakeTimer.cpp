#include "WakeTimer.h"

#include <algorithm>

#include "SysUtils.h"

void ui::WakeTimer::WakeAt(TimePoint deadline) {
  if (period_ &&
      (rang_ ? RangInStep() && deadline - deadline_ == period_ : deadline == deadline_)) {
    deadline_ = deadline;
    rang_ = false;
    requested_ = true;
    return;
  }
  step_ = period_ && deadline > deadline_ ? deadline - deadline_ : 0;
  const TimePoint delay = std::clamp(deadline - host_.Now(), kShortestPeriod, kLongestPeriod);
  if (!host_.SetSystemTimer(delay)) {
    period_ = 0;
    rang_ = false;
    throw Exception("Not enough timers available");
  }
  period_ = delay;
  deadline_ = deadline;
  rang_ = false;
  requested_ = true;
}

void ui::WakeTimer::Rang() {
  TakeRing();
  // The timer rings again a period later. The timers ask for their next wake-up, which keeps or
  // replaces it; it is stopped only when none is asked for, or when it rings again in the modal
  // loop of a handler it woke (a request to the system saved at every tick).
  if (dispatching_ && !requested_) {
    Stop();
    return;
  }
  const bool outer = dispatching_;
  dispatching_ = true;
  requested_ = false;
  host_.DispatchDueTimers();
  dispatching_ = outer;
  if (!requested_) Stop();
}

void ui::WakeTimer::TakeRing() {
  if (!period_) return;
  rang_ = true;
  late_ = host_.Now() - deadline_;
  // A ring in step of a timer set for the rest of a step: set again at once, before the handlers
  // run, with the step between the last two deadlines as its period, it rings for the next
  // deadlines as late as this ring came, and is then kept. (Should the system refuse, the next
  // request sets it.)
  if (RangInStep() && step_ > 0 && period_ != step_ && step_ <= kLongestPeriod &&
      host_.SetSystemTimer(step_))
    period_ = step_;
}

bool ui::WakeTimer::RangInStep() const {
  return rang_ && late_ >= 0 && late_ <= kSlack;
}

void ui::WakeTimer::Stop() {
  host_.KillSystemTimer();
  period_ = 0;
  rang_ = false;
}
