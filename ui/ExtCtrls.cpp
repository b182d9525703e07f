#include "ExtCtrls.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Guard.h"

namespace {
std::vector<TTimer*>& Timers() {
  static std::vector<TTimer*> timers;
  return timers;
}
}  // namespace

void ui::ScheduleWakeUp() {
  TimePoint earliest = std::numeric_limits<TimePoint>::max();
  for (TTimer* timer : Timers())
    if (timer->Armed()) earliest = std::min(earliest, timer->NextDeadline());
  if (earliest != std::numeric_limits<TimePoint>::max()) CurrentBackend().WakeAt(earliest);
}

TTimer::TTimer(TComponent* Owner)
    : TComponent(Owner),
      Interval(1000, [this] { Rearm(); }),
      Enabled(true, [this] { Rearm(); }),
      OnTimer({}, [this] { Rearm(); }) {
  Timers().push_back(this);
}

TTimer::~TTimer() {
  *alive_ = false;
  std::erase(Timers(), this);
}

void TTimer::Rearm() {
  const bool run = Enabled() && Interval() > 0 && static_cast<bool>(OnTimer());
  armed_ = false;
  if (!run) return;
  armedAt_ = ui::CurrentBackend().Now();
  fired_ = 0;
  armed_ = true;
  try {
    ui::ScheduleWakeUp();
  } catch (...) {
    armed_ = false;
    throw;
  }
}

ui::TimePoint TTimer::NextDeadline() const {
  return armedAt_ + (fired_ + 1) * static_cast<ui::TimePoint>(Interval());
}

bool TTimer::FireIfDue(ui::TimePoint now) {
  if (!Due(now)) return false;
  ++fired_;
  firing_ = true;
  // The handler may free this timer, and with it the handler itself: run a copy, and touch the
  // timer afterwards only if it is still there.
  const std::shared_ptr<bool> alive = alive_;
  const TNotifyEvent handler = OnTimer();
  // The timer keeps running; the application shows what went wrong.
  ui::Guarded([&] { handler(this); });
  if (*alive) firing_ = false;
  return true;
}

void ui::RunDueTimers(TimePoint now) {
  // The list is read afresh each time, since a handler may free a timer.
  for (;;) {
    TTimer* due = nullptr;
    for (TTimer* timer : Timers())
      if (timer->Due(now) && (!due || timer->NextDeadline() < due->NextDeadline())) due = timer;
    if (!due || !due->FireIfDue(now)) break;
  }
}
