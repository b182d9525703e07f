#pragma once
// What a backend reports into the components: the other half of the seam (Backend.h). Each of
// these may be called from any callback and never throws, whatever a handler does: an exception a
// handler lets out is shown by the application (Guard.h) and the loop goes on, so no backend needs
// a guard of its own.
#include "Types.h"

namespace ui {

// Implemented by the components for each form; a backend calls it for the form whose window it
// reports on. Coordinates are the form's client coordinates, taken from the event's own window.
// While a button is held the backend keeps reporting moves and the release even outside the
// window (the pointer is captured). While a box is open, a form takes only releases (ModalBox.h).
class NativeEvents {
 public:
  void NativeMouseDown(TMouseButton button, TShiftState shift, int x, int y) noexcept;
  void NativeMouseMove(TShiftState shift, int x, int y) noexcept;
  void NativeMouseUp(TMouseButton button, TShiftState shift, int x, int y) noexcept;
  // The system (the window manager, another program, the user through it) moved the window; its
  // client area's top-left is now here, in screen coordinates. Not for moves the components asked
  // for.
  void NativeMoved(int left, int top) noexcept;
  // The system asks to close this form's window.
  void NativeCloseRequest() noexcept;

 protected:
  ~NativeEvents() = default;

 private:
  virtual void MouseDownEvent(TMouseButton button, TShiftState shift, int x, int y) = 0;
  virtual void MouseMoveEvent(TShiftState shift, int x, int y) = 0;
  virtual void MouseUpEvent(TMouseButton button, TShiftState shift, int x, int y) = 0;
  virtual void MovedEvent(int left, int top) = 0;
  virtual void CloseRequestEvent() = 0;
};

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
