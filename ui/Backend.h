#pragma once
// The seam between the components and the one platform backend linked into a program.
//
// The components own every property and every rule (radio groups, the timer schedule, which
// control a mouse event belongs to, double-clicks, the context menu, closing the main form). A
// backend only shows what it is given and reports what happened:
//
//   show this   CreateForm/UpdateForm/ShowForm/DestroyForm, CreateLabel/UpdateLabel,
//               TrackPopupMenu, InputQuery, ShowMessageBox (a non-Windows build also answers the
//               requests of DesktopRequests.h).
//   report that the mouse events of a form's client area, a move made by the system and a close
//               request from the system, to the NativeEvents of that form; "the wake-up time has
//               come" by calling ui::DispatchDueTimers(). Both may be called from any callback:
//               they never throw, whatever a handler does.
//   time        Now() on a clock that keeps counting through sleep and never jumps with the wall
//               clock, and WakeAt() to be woken at the earliest pending deadline.
//
// All sizes and positions are in pixels at 96 DPI; a backend on a denser display scales them.
// Everything runs on the one GUI thread. Exactly one backend is linked into a program: it defines
// ui::CurrentBackend().
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Types.h"
#include "WinApi.h"

namespace ui {

using TimePoint = std::int64_t;  // milliseconds on the backend's clock

struct FormLook {
  int Left = 0, Top = 0, Width = 0, Height = 0;  // the client area (the forms here have no frame)
  bool Borderless = false;
  bool StayOnTop = false;
  std::optional<std::uint8_t> Alpha;       // whole-window opacity out of 255, when blended
  std::optional<TColor> TransparentColor;  // pixels of this colour are see-through, when keyed
  TColor Color = clBtnFace;                // the background
  std::string Caption;
};

struct LabelLook {
  int Left = 0, Top = 0, Width = 0, Height = 0;  // in the form's client coordinates
  std::string Caption;
  std::string FontName;
  int FontHeight = 0;  // negative: character height in pixels; positive: cell height
  TColor FontColor = clBlack;
  TColor Color = clBtnFace;              // painted behind the text
  TAlignment Alignment = taLeftJustify;  // horizontal; the text is always top-aligned
};

struct MenuRow {
  std::string Caption;
  bool Separator = false;
  bool Enabled = true;
  bool Checked = false;
  bool RadioItem = false;  // a checked radio item shows a radio mark, otherwise a tick
};

enum class MessageKind { Information, Error };

// The longest text the input query offers and takes back.
inline constexpr int kMaxInputLength = 255;

// One monitor's area, in the units and coordinates of form positions.
struct MonitorArea {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Implemented by the components; a backend calls it for the form whose window it reports on.
// Coordinates are the form's client coordinates, taken from the event's own window. While a button
// is held the backend keeps reporting moves and the release even outside the window (the pointer is
// captured).
//
// Every event passes through here on its way in: an exception that a handler lets out is shown by
// the application and the loop goes on, so no backend needs a guard of its own.
class NativeEvents {
 public:
  void NativeMouseDown(TMouseButton button, TShiftState shift, int x, int y) noexcept;
  void NativeMouseMove(TShiftState shift, int x, int y) noexcept;
  void NativeMouseUp(TMouseButton button, TShiftState shift, int x, int y) noexcept;
  // The system (the window manager, another program, the user through it) moved the window; its
  // client area's top-left is now here, in screen coordinates. Not for moves the components asked
  // for.
  void NativeMoved(int left, int top) noexcept;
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

class Backend {
 public:
  virtual ~Backend() = default;

  // The primary monitor's size. Its top-left corner is 0,0 of every screen position, as on
  // Windows, wherever the system puts it.
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // Every monitor, the primary first.
  virtual std::vector<MonitorArea> Monitors() = 0;
  // The running program's file, for the default application title.
  virtual std::string ExecutablePath() = 0;

  // The application's own hidden window, which owns every form.
  virtual HWND CreateApplicationWindow() = 0;
  virtual HWND CreateForm(NativeEvents& events, const FormLook& look) = 0;
  virtual void UpdateForm(HWND form, const FormLook& look) = 0;
  virtual void ShowForm(HWND form) = 0;
  virtual void DestroyForm(HWND form) = 0;
  virtual HWND CreateLabel(HWND form, const LabelLook& look) = 0;
  virtual void UpdateLabel(HWND label, const LabelLook& look) = 0;

  // Runs the message loop until QuitMessageLoop is called.
  virtual void RunMessageLoop() = 0;
  virtual void QuitMessageLoop() = 0;

  // Modal: shows the rows at the screen point, kept fully on screen, and returns the row chosen.
  virtual std::optional<std::size_t> TrackPopupMenu(const std::vector<MenuRow>& rows, int x,
                                                    int y) = 0;
  // Modal, centred on the screen, its edit taking at most kMaxInputLength characters. Returns true
  // and the edited value on OK.
  virtual bool InputQuery(const std::string& title, const std::string& prompt,
                          std::string& value) = 0;
  // Modal, centred on the screen, one OK button.
  virtual void ShowMessageBox(const std::string& title, const std::string& text,
                              MessageKind kind) = 0;

  virtual TimePoint Now() = 0;
  // Wake the loop (or any modal loop) at this time and call ui::DispatchDueTimers(). A later call
  // replaces the earlier request. May throw Exception when the system refuses a timer.
  virtual void WakeAt(TimePoint deadline) = 0;
};

Backend& CurrentBackend();

// Runs every timer whose deadline has passed; a backend calls it when woken.
void DispatchDueTimers() noexcept;

// The monitors, their layout or the display's density changed; a backend calls it once it
// answers Monitors() and ScreenWidth()/ScreenHeight() with the new layout. A shown form that no
// longer overlaps any monitor returns to the primary monitor's bottom-right corner.
void DisplayChanged() noexcept;

// Hands the exception being handled to the application object, which shows it (before there is
// one, it is said on the standard error).
void ReportException() noexcept;

// Runs the action; an exception it lets out is reported (ReportException) and goes no further.
// Every place where an event enters the components runs through it.
template <class Action>
void Guarded(Action&& action) noexcept {
  try {
    action();
  } catch (...) {
    ReportException();
  }
}

}  // namespace ui
