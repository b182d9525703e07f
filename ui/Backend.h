#pragma once
// What a backend implements: the seam between the components and the one platform backend linked
// into a program. What a backend reports back is in BackendEvents.h.
//
// The components own every property and every rule (radio groups, the timer schedule, which
// control a mouse event belongs to, double-clicks, the context menu, closing the main form, where
// the raise each second puts a form among the program's own windows). A backend only shows what
// it is given, carries out the system requests the window makes (SetWindowLongA, SetWindowPos and
// ShellExecuteA of WinApi.h reach it here on every platform) and tells the time.
//
// All sizes and positions are in pixels at 96 DPI; a backend on a denser display scales them
// by ui::ScreenUnits: sizes at the density of the form's monitor, screen positions (the mouse's
// too) at the one density of positions, the primary monitor's.
// Everything runs on the one GUI thread. Exactly one backend is linked into a program: it defines
// ui::CurrentBackend().
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Area.h"
#include "Types.h"
#include "WindowsTypes.h"

namespace ui {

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

class NativeEvents;  // what a backend reports of a form (BackendEvents.h)

// How long a copy waits for its turn to show its first form (Backend::ApartFromOtherCopies)
// before it goes on without one: a copy stuck in its turn must not keep this one's clock from
// showing, which matters more than its place.
inline constexpr int kTurnWaitMilliseconds = 5000;

class Backend {
 public:
  virtual ~Backend() = default;

  // The primary monitor's size. Its top-left corner is 0,0 of every screen position, as on
  // Windows, wherever the system puts it.
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // Every monitor, the primary first.
  virtual std::vector<Rect> Monitors() = 0;
  // Where the shown forms of other running copies of this program are (asked once, as a form is
  // first shown: FreePlace.h).
  virtual std::vector<Rect> OtherCopiesForms() = 0;
  // Runs `work` while no other running copy of this program runs its own: a form placed and
  // shown in it is seen by a copy started at the same moment, which then places its own beside
  // it, and sees the form of one that went first.
  virtual void ApartFromOtherCopies(const std::function<void()>& work) = 0;
  // The running program's file, for the default application title.
  virtual std::string ExecutablePath() = 0;

  // The application's own hidden window, which owns every form, and its title.
  virtual HWND CreateApplicationWindow(const std::string& title) = 0;
  virtual void SetApplicationTitle(HWND application, const std::string& title) = 0;
  virtual HWND CreateForm(NativeEvents& events, const FormLook& look) = 0;
  virtual void UpdateForm(HWND form, const FormLook& look) = 0;
  virtual void ShowForm(HWND form) = 0;
  virtual void DestroyForm(HWND form) = 0;
  virtual HWND CreateLabel(HWND form, const LabelLook& look) = 0;
  virtual void UpdateLabel(HWND label, const LabelLook& look) = 0;

  // Runs the message loop until QuitMessageLoop is called.
  virtual void RunMessageLoop() = 0;
  virtual void QuitMessageLoop() = 0;

  // Modal: shows the rows at the screen point, kept fully on screen (the Linux program's by
  // ui::PlaceMenu, the Windows program's by the system), and returns the row chosen.
  virtual std::optional<std::size_t> TrackPopupMenu(const std::vector<MenuRow>& rows, int x,
                                                    int y) = 0;
  // Modal, its edit taking at most kMaxInputLength characters. Returns true and the edited value
  // on OK. A box (this and the message box) blocks the forms ui::RulesForABox names, and
  // opens where ui::PlaceBox puts it, on top when ui::RulesForABox says so.
  virtual bool InputQuery(const std::string& title, const std::string& prompt,
                          std::string& value) = 0;
  // Modal, one OK button; blocks, placed and on top as the query is.
  virtual void ShowMessageBox(const std::string& title, const std::string& text,
                              MessageKind kind) = 0;

  // The extended window style of a window (0 at first), as the system reports it. The layer sets
  // a form's WS_EX_TOOLWINDOW to follow the application window's (ToolWindow.h): a form that has
  // it stays out of the taskbar, the pager and the task switcher.
  virtual std::uint32_t ExStyle(HWND window) = 0;
  virtual void SetExStyle(HWND window, std::uint32_t exStyle) = 0;
  // On top of all windows, without taking the keyboard focus, but never over the program's own
  // open menu and boxes, nor over a form of another copy of the program that is over it
  // (Stacking.h).
  virtual void RaiseTopmost(HWND window) = 0;
  // The desktop's default browser opens the address, started without a shell. Returns whether
  // the request was handed on (false: no program could be started for it).
  virtual bool OpenDocument(const std::string& address) = 0;

  virtual TimePoint Now() = 0;
  // Wake the loop (or any modal loop) at this time and call ui::DispatchDueTimers() (a clock that
  // keeps counting through sleep and never jumps with the wall clock). A later call replaces the
  // earlier request. May throw Exception when the system refuses a timer.
  virtual void WakeAt(TimePoint deadline) = 0;
};

Backend& CurrentBackend();

}  // namespace ui
