#pragma once
// The events of one form as a backend reports them (part of BackendEvents.h, and defined with it
// in BackendEvents.cpp). Like every report, these never throw.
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

}  // namespace ui
