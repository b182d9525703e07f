// Where everything a backend reports enters the components, each through the guard.
#include "BackendEvents.h"

#include "Backend.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Guard.h"
#include "UpdateBatch.h"

void ui::NativeEvents::NativeMouseDown(TMouseButton button, TShiftState shift, int x,
                                       int y) noexcept {
  Guarded([&] { MouseDownEvent(button, shift, x, y); });
}

void ui::NativeEvents::NativeMouseMove(TShiftState shift, int x, int y) noexcept {
  Guarded([&] { MouseMoveEvent(shift, x, y); });
}

void ui::NativeEvents::NativeMouseUp(TMouseButton button, TShiftState shift, int x,
                                     int y) noexcept {
  Guarded([&] { MouseUpEvent(button, shift, x, y); });
}

void ui::NativeEvents::NativeMoved(int left, int top) noexcept {
  Guarded([&] { MovedEvent(left, top); });
}

void ui::NativeEvents::NativeCloseRequest() noexcept {
  Guarded([&] { CloseRequestEvent(); });
}

void ui::DispatchDueTimers() noexcept {
  Guarded([] {
    // Every missed tick runs its handler, but the window system hears of the outcome once.
    const UpdateBatch batch;
    RunDueTimers(CurrentBackend().Now());
  });
  Guarded(ScheduleWakeUp);
}

void ui::DisplayChanged() noexcept {
  Guarded(KeepEveryFormOnAMonitor);
}

void ui::ApplicationCloseRequest() noexcept {
  Guarded([] {
    if (Application && Application->MainForm()) Application->MainForm()->Close();
  });
}
