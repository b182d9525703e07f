#pragma once
// The wake-up timer of a backend whose system timer rings periodically (the Win32 backend's
// SetTimer): when to set it, keep it or kill it.
//
// One system timer serves the earliest deadline of all the layer's timers. Once set, it rings every
// period, in step with when it was set, and drops the rings it could not deliver (a stalled
// machine). A ring that came in step keeps it for the next deadline a period on; it is set again
// only when a ring comes early, or late by more than kSlack, or the deadlines change. Setting it is
// a request to the system (under Wine, to its server) that would otherwise be made at every tick.
// The rings are delivered by every message loop, the modal ones of menus and dialogs included.
#include "Types.h"

namespace ui {

// What the wake-up timer asks of its backend.
class WakeTimerHost {
 public:
  virtual TimePoint Now() = 0;
  // Sets the system's timer (again) to ring every `period` ms, the first ring a period from now;
  // false when the system refuses.
  virtual bool SetSystemTimer(TimePoint period) = 0;
  virtual void KillSystemTimer() = 0;
  // Runs the layer's due timers (ui::DispatchDueTimers), which ask for their next wake-up; reports
  // what went wrong itself.
  virtual void DispatchDueTimers() noexcept = 0;

 protected:
  ~WakeTimerHost() = default;
};

class WakeTimer {
 public:
  // The shortest and longest period the system's timer takes (USER_TIMER_MINIMUM and MAXIMUM).
  static constexpr TimePoint kShortestPeriod = 10;
  static constexpr TimePoint kLongestPeriod = 0x7FFFFFFF;
  // How late a ring may come and the timer still be kept as it runs.
  static constexpr TimePoint kSlack = 5;

  explicit WakeTimer(WakeTimerHost& host) noexcept : host_(host) {}

  // Wake at the deadline, the earliest one pending. Throws Exception when the system has no timer
  // to give.
  void WakeAt(TimePoint deadline);
  // The system's timer rang: runs the due timers, and stops it if they asked for no wake-up.
  void Rang();

 private:
  void TakeRing();
  bool RangInStep() const;
  void Stop();

  WakeTimerHost& host_;
  bool dispatching_ = false;  // the due timers run
  bool requested_ = false;    // WakeAt was called since they began
  // The system's timer rings every period_ ms (0: stopped), its next ring being for deadline_.
  // When it rang for that deadline, rang_ is set and late_ says how late (negative: early) the ring
  // came. step_ is the step from the deadline before to deadline_ (0: none).
  TimePoint period_ = 0, deadline_ = 0, late_ = 0, step_ = 0;
  bool rang_ = false;
};

}  // namespace ui
