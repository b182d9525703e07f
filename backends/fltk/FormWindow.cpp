#include "FormWindow.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

namespace fltk_backend {

Fl_Color ToFlColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return fl_rgb_color(static_cast<uchar>(rgb & 0xFF), static_cast<uchar>((rgb >> 8) & 0xFF),
                      static_cast<uchar>((rgb >> 16) & 0xFF));
}

namespace {
// The program's only face is a sans serif one ("MS Sans Serif" where it exists); FLTK's Helvetica
// is the desktop's "sans".
constexpr Fl_Font kSansFont = FL_HELVETICA;

// Negative heights are character heights, which is FLTK's pixel size; positive ones are cell
// heights, which include the leading.
int PixelSize(int fontHeight) {
  if (fontHeight < 0) return -fontHeight;
  if (fontHeight == 0) return FL_NORMAL_SIZE;
  fl_font(kSansFont, fontHeight);
  const int cell = fl_height();
  return cell > 0 ? fontHeight * fontHeight / cell : fontHeight;
}

TShiftState ShiftOf(int state) {
  TShiftState shift = 0;
  if (state & FL_SHIFT) shift |= ssShift;
  if (state & FL_ALT) shift |= ssAlt;
  if (state & FL_CTRL) shift |= ssCtrl;
  if (state & FL_BUTTON1) shift |= ssLeft;
  if (state & FL_BUTTON2) shift |= ssMiddle;
  if (state & FL_BUTTON3) shift |= ssRight;
  return shift;
}
}  // namespace

// ---- LabelView ----

LabelView::LabelView(const ui::LabelLook& look)
    : Fl_Widget(look.Left, look.Top, look.Width, look.Height), look_(look) {}

void LabelView::Apply(const ui::LabelLook& look) {
  look_ = look;
  resize(look.Left, look.Top, look.Width, look.Height);
  redraw();
  if (window()) window()->redraw();  // a label that shrank leaves its old area to the form
}

void LabelView::draw() {
  fl_color(ToFlColor(look_.Color));
  fl_rectf(x(), y(), w(), h());
  Fl_Align align = FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_CLIP;
  if (look_.Alignment == taLeftJustify) align |= FL_ALIGN_LEFT;
  if (look_.Alignment == taRightJustify) align |= FL_ALIGN_RIGHT;
  fl_font(kSansFont, PixelSize(look_.FontHeight));
  fl_color(ToFlColor(look_.FontColor));
  fl_draw(look_.Caption.c_str(), x(), y(), w(), h(), align, nullptr, 0);
}

// ---- FormWindow ----

FormWindow::FormWindow(ui::NativeEvents& events, const ui::FormLook& look)
    : Fl_Double_Window(look.Left, look.Top, look.Width, look.Height),
      events_(&events),
      look_(look) {
  end();
  force_position(1);
  border(look.Borderless ? 0 : 1);
  callback(OnCloseRequest);
  Apply(look);
}

void FormWindow::Apply(const ui::FormLook& look) {
  const bool hintsChanged = look.StayOnTop != look_.StayOnTop || look.Alpha != look_.Alpha;
  look_ = look;
  if (look.Left != x() || look.Top != y() || look.Width != w() || look.Height != h())
    resize(look.Left, look.Top, look.Width, look.Height);
  // The frame can only change before the window is first shown.
  if (!shown()) border(look.Borderless ? 0 : 1);
  copy_label(look.Caption.c_str());
  color(ToFlColor(look.Color));
  redraw();
  // X11 has no colour key for windows: look.TransparentColor is not shown. The clock never paints
  // pure black, so nothing it shows would have been see-through anyway.
  if (hintsChanged) ApplyWindowManagerHints();
}

void FormWindow::ApplyWindowManagerHints() {
  if (!shown()) return;
  const ::Window xid = fl_xid(this);
  ApplyState(xid, {look_.StayOnTop, ownedByToolWindow_, ownedByToolWindow_});
  ApplyOpacity(xid, look_.Alpha);
}

void FormWindow::SetOwnedByToolWindow(bool tool) {
  if (tool == ownedByToolWindow_) return;
  ownedByToolWindow_ = tool;
  ApplyWindowManagerHints();
}

void FormWindow::Detach() {
  events_ = nullptr;
  hide();
  Fl::delete_widget(this);
}

bool FormWindow::IsConfirmationOfPlace(const XConfigureEvent& event) {
  return event.send_event && shown() && event.window == fl_xid(this) && event.x == look_.Left &&
         event.y == look_.Top && event.width == look_.Width && event.height == look_.Height;
}

void FormWindow::draw() {
  fl_color(color());
  fl_rectf(0, 0, w(), h());
  draw_children();
}

void FormWindow::OnCloseRequest(Fl_Widget* widget, void*) {
  // FLTK also closes a window on Escape; this program has no keyboard commands.
  if (Fl::event() == FL_SHORTCUT || Fl::event() == FL_KEYBOARD) return;
  auto* form = static_cast<FormWindow*>(widget);
  if (form->events_) form->events_->NativeCloseRequest();
}

int FormWindow::handle(int event) {
  switch (event) {
    case FL_PUSH:
    case FL_DRAG:
    case FL_RELEASE:
    case FL_MOVE:
      ReportMouse(event);
      return 1;
    case FL_ENTER:
    case FL_LEAVE:
      return 1;  // asks FLTK for the moves in between
    default:
      return Fl_Double_Window::handle(event);
  }
}

void FormWindow::ReportMouse(int event) {
  if (!events_) return;
  // The window moves under the pointer while it is dragged, and FLTK's window-relative position
  // may still be that of the old place: measure from where the window was last put instead.
  const int rootX = Fl::event_x_root(), rootY = Fl::event_y_root();
  int x = rootX - look_.Left;
  int y = rootY - look_.Top;
  int state = Fl::event_state();
  TMouseButton button = mbLeft;
  int buttonFlag = FL_BUTTON1;
  if (event == FL_PUSH || event == FL_RELEASE) {
    switch (Fl::event_button()) {
      case FL_LEFT_MOUSE:
        break;
      case FL_MIDDLE_MOUSE:
        button = mbMiddle;
        buttonFlag = FL_BUTTON2;
        break;
      case FL_RIGHT_MOUSE:
        button = mbRight;
        buttonFlag = FL_BUTTON3;
        break;
      default:
        return;  // further buttons are wheels and side keys
    }
  }
  // While a button is held, X keeps the pointer grabbed for this window (the press's implicit
  // grab), so moves and the release arrive even when the pointer has left it.
  switch (event) {
    case FL_PUSH: {
      TShiftState shift = ShiftOf(state | buttonFlag);
      // Every second press of a run of clicks is a double-click, as on Windows.
      if (Fl::event_clicks() % 2 == 1) shift |= ssDouble;
      events_->NativeMouseDown(button, shift, x, y);
      break;
    }
    case FL_RELEASE:
      // FLTK holds back a move that arrives together with the release and delivers it after;
      // the move comes first, as it happened, so a drag ends where the pointer let go.
      if (lastPointer_ != std::pair(rootX, rootY)) {
        events_->NativeMouseMove(ShiftOf(state), x, y);
        x = rootX - look_.Left;
        y = rootY - look_.Top;
      }
      state &= ~buttonFlag;
      events_->NativeMouseUp(button, ShiftOf(state), x, y);
      break;
    default:
      events_->NativeMouseMove(ShiftOf(state), x, y);
      break;
  }
  lastPointer_ = {rootX, rootY};
}

}  // namespace fltk_backend
