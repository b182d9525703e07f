#pragma once
// What a backend reports into the components: the other half of the seam (Backend.h): the events
// of each form (NativeEvents.h), the wake-ups, display changes and the program's end. All of it
// is defined in BackendEvents.cpp. Each may be called from any callback and never throws,
// whatever a handler does: an exception a handler lets out is shown by the application (Guard.h)
// and the loop goes on, so no backend needs a guard of its own.
#include "NativeEvents.h"

namespace ui {

// The wake-up time asked for with Backend::WakeAt has come: every due timer runs.
void DispatchDueTimers() noexcept;

// The monitors, their layout or the display's density changed; a backend calls it once it
// answers Monitors() and ScreenWidth()/ScreenHeight() with the new layout. A shown form that no
// longer overlaps any monitor returns to the primary monitor's bottom-right corner.
void DisplayChanged() noexcept;

// The system asks the program to end (as it does of the application window): the main form
// closes, which ends the program.
void ApplicationCloseRequest() noexcept;

}  // namespace ui
