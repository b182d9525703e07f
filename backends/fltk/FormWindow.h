#pragma once
// A form's window and the labels painted in it.
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Widget.H>
#include <X11/Xlib.h>

#include <utility>

#include "Backend.h"
#include "WindowManager.h"

namespace fltk_backend {

class LabelView : public Fl_Widget {
 public:
  explicit LabelView(const ui::LabelLook& look);
  void Apply(const ui::LabelLook& look);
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
  // The window manager's answer to a raise: the window is where it was put, nothing to do.
  bool IsConfirmationOfPlace(const XConfigureEvent& event);

  int handle(int event) override;
  void draw() override;

 private:
  static void OnCloseRequest(Fl_Widget* widget, void*);
  void ReportMouse(int event);

  ui::NativeEvents* events_;
  ui::FormLook look_;
  std::pair<int, int> lastPointer_{-1, -1};  // root position of the last event reported
  bool ownedByToolWindow_ = false;
};

Fl_Color ToFlColor(TColor color);

}  // namespace fltk_backend
