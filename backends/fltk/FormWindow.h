#pragma once
// A form's window and the labels painted in it.
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Widget.H>
#include <X11/Xlib.h>

#include <string>
#include <utility>
#include <vector>

#include "Backend.h"
#include "BackendEvents.h"
#include "LabelFont.h"
#include "MoveTracker.h"
#include "ScreenLayout.h"
#include "WindowManager.h"

namespace fltk_backend {

// The name the desktop groups the program's forms under (WM_CLASS); a copy of the program knows
// another copy's forms by it.
inline constexpr char kFormClass[] = "Dorvane";

class LabelView : public Fl_Widget {
 public:
  explicit LabelView(const ui::LabelLook& look);
  void Apply(const ui::LabelLook& look);
  const ui::LabelLook& Look() const { return look_; }
  void draw() override;

 private:
  ui::LabelLook look_;
  // A fit that shrinks measures in faces opened for it, slower than FLTK's own.
  ui::FittedFont fit_;
  // Selects the label's face of this size, closing those no longer drawn in.
  void OpenSize(int size);
  ui::OpenFaceSizes openSizes_;
};

class FormWindow : public Fl_Double_Window {
 public:
  FormWindow(ui::NativeEvents& events, const ui::FormLook& look);

  // What the new look asks of the window (ui::PlanForm); fresh: just made, with the plain look.
  void Apply(const ui::FormLook& look, bool fresh = false);
  // After it is mapped, and whenever a hint changes: for a window the window manager manages,
  // above, skip taskbar and pager; the names the desktop knows it by; opacity.
  void ApplyWindowManagerHints();
  void SetOwnedByToolWindow(bool tool);
  bool OwnedByToolWindow() const { return ownedByToolWindow_; }
  bool StaysOnTop() const { return look_.StayOnTop; }
  // The form no longer hears from its window; the window goes away once FLTK is done with it.
  void Detach();
  // A ConfigureNotify: the answers to our own raises and moves are swallowed, a move made by the
  // system is reported to the form. Returns whether the event was this window's and is dealt with.
  bool HandleConfigure(const XConfigureEvent& event);
  // The monitors or the density changed (the layout before is given): the window is laid out
  // again and the form told where it now is.
  void FollowLayout(const ScreenLayout& before);
  // Something was mapped, moved or restacked: the window may be covered.
  void StackingChanged() { stackingChanged_ = true; }
  bool MayBeCovered() { return shown() && stackingChanged_; }
  // Raises the window when another program's window is over it, to the top or just under the
  // program's own windows over it (its menu, its boxes; given as top-levels) or another copy's
  // form over it, as ui::DecideRaise decides; never over a screen locker:
  // asked every time while something covers it, and not asked (nor the server questioned) while
  // nothing has changed since it was last found on top. Every raise is answered with an event, even
  // of a window already on top, which would wake the program once more each second.
  void KeepOnTop(const std::vector<::Window>& ownTopLevels);
  // Asked at each of the program's raises: writes the opacity again at the first raises after the
  // window was mapped. gnome-shell (mutter 43) on Wayland shows an Xwayland window's opacity only
  // once the window's surface has reached it, some time after the map that no X client can see;
  // the opacity written at the map is kept, but the window is drawn opaque until it is written
  // again.
  void RewriteOpacityAfterMap();

  int handle(int event) override;
  void draw() override;

 private:
  using Place = ui::MoveTracker::Place;

  static void OnCloseRequest(Fl_Widget* widget, void*);
  static Place RootPlaceOf(const ui::FormLook& look);
  // Moves and sizes the window to the form's look, noting a move asked of a shown window.
  void PlaceWindow();
  void ReportMouse(int event);
  Place ClientPoint() const;
  Place RootPlaceNow();

  ui::NativeEvents* events_;
  ui::FormLook look_;
  std::pair<int, int> lastPointer_{-1, -1};  // root position of the last event reported
  // In root window pixels: the program's own moves told from the window manager's.
  ui::MoveTracker moves_;
  bool ownedByToolWindow_ = false;
  bool stackingChanged_ = true;
  // Raises left at which the opacity is written again since the window was last mapped.
  int opacityRewrites_ = 0;
};

Fl_Color ToFlColor(TColor color);

}  // namespace fltk_backend
