#pragma once
// A form's window and the labels painted in it.
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Widget.H>
#include <X11/Xlib.h>

#include <deque>
#include <utility>

#include "Backend.h"
#include "ScreenLayout.h"
#include "WindowManager.h"

namespace fltk_backend {

class LabelView : public Fl_Widget {
 public:
  explicit LabelView(const ui::LabelLook& look);
  void Apply(const ui::LabelLook& look);
  const ui::LabelLook& Look() const { return look_; }
  void draw() override;

 private:
  ui::LabelLook look_;
};

class FormWindow : public Fl_Double_Window {
 public:
  FormWindow(ui::NativeEvents& events, const ui::FormLook& look);

  void Apply(const ui::FormLook& look);
  // After it is mapped, and whenever a hint changes: above, skip taskbar and pager, opacity.
  void ApplyWindowManagerHints();
  void SetOwnedByToolWindow(bool tool);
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
  // Raises the window when something is over it: asked every time while something is, and not
  // asked (nor the server questioned) while nothing has changed since it was last found on top.
  // A window manager answers every raise, even of a window already on top, and that answer
  // would wake the program once more each second.
  void KeepOnTop();

  int handle(int event) override;
  void draw() override;

 private:
  using Place = std::pair<int, int>;

  static void OnCloseRequest(Fl_Widget* widget, void*);
  static Place RootPlaceOf(const ui::FormLook& look);
  // Moves and sizes the window to the form's look, noting a move asked of a shown window.
  void PlaceWindow();
  void ReportMouse(int event);
  Place ClientPoint() const;
  bool IsOwnPlace(const Place& place) const;
  Place RootPlaceNow();

  ui::NativeEvents* events_;
  ui::FormLook look_;
  std::pair<int, int> lastPointer_{-1, -1};  // root position of the last event reported
  // In root window pixels: where the server last said the window is, and the places asked of it
  // since that it has not confirmed yet, oldest first: during a drag the window lags behind the
  // form by these.
  Place serverPlace_;
  std::deque<Place> pendingPlaces_;
  // The places asked for lately, answered or not: an answer or an event from one of them can
  // arrive after a later answer, and is then still ours, not a move by the system.
  std::deque<Place> recentPlaces_;
  bool ownedByToolWindow_ = false;
  bool stackingChanged_ = true;
};

Fl_Color ToFlColor(TColor color);

}  // namespace fltk_backend
