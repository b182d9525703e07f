#pragma once
// The timer: a periodic event on the GUI thread, on deadlines counted from the moment it is armed.
#include <cstdint>
#include <memory>

#include "Backend.h"
#include "Classes.h"
#include "Property.h"
#include "Types.h"

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* Owner);
  ~TTimer() override;

  Property<unsigned> Interval;  // milliseconds
  Property<bool> Enabled;
  Property<TNotifyEvent> OnTimer;

  // The timer runs while it is enabled, has an interval and has a handler. It is due at
  // armed + k × Interval for k = 1, 2, …; every deadline that passes fires OnTimer once, also the
  // deadlines missed while the loop was blocked or the machine slept.
  bool Armed() const { return armed_; }
  ui::TimePoint NextDeadline() const;
  bool Due(ui::TimePoint now) const { return armed_ && !firing_ && NextDeadline() <= now; }
  // Fires OnTimer once if a deadline has passed; returns whether it did.
  bool FireIfDue(ui::TimePoint now);

 private:
  void Rearm();

  // Cleared when the timer goes away, so a handler that frees its own timer is noticed.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool armed_ = false;
  bool firing_ = false;  // a handler's own modal loop does not fire the same timer again
  ui::TimePoint armedAt_ = 0;
  std::int64_t fired_ = 0;
};

namespace ui {
// Fires every timer whose deadline has passed, earliest deadline first, each as often as its
// deadlines passed.
void RunDueTimers(TimePoint now);
// Asks the backend to wake the loop at the earliest deadline of all running timers.
void ScheduleWakeUp();
}  // namespace ui
