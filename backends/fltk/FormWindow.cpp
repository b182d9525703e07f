#include "FormWindow.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include "Area.h"
#include "DensityPlace.h"
#include "Faces.h"
#include "FormLookPlan.h"
#include "LabelFont.h"
#include "LookChange.h"
#include "MouseInput.h"
#include "ScreenLayout.h"
#include "TextFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>
#include <utility>

namespace fltk_backend {

Fl_Color ToFlColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return fl_rgb_color(static_cast<uchar>(rgb & 0xFF), static_cast<uchar>((rgb >> 8) & 0xFF),
                      static_cast<uchar>((rgb >> 16) & 0xFF));
}

namespace {
// The raises (one a second) after a map at which the opacity is written again: the first comes
// long after the window's surface has reached a Wayland compositor, the second in case the
// machine was too busy for that.
constexpr int kOpacityRewrites = 2;

// The program's only face is a sans serif one ("MS Sans Serif" where it exists); FLTK's Helvetica
// is the desktop's "sans".
constexpr Fl_Font kSansFont = FL_HELVETICA;
// The label draws in a slot of its own with Helvetica's name, after DialogStyle's two: the sizes
// opened in it are the label's alone, and those it no longer draws in are closed.
constexpr Fl_Font kLabelFont = FL_FREE_FONT + 2;

Fl_Font LabelFont() {
  static const bool named = [] {
    Fl::set_font(kLabelFont, kSansFont);
    return true;
  }();
  (void)named;
  return kLabelFont;
}

// The height of a cell of the sans serif face opened at a pixel size.
int CellHeightAt(int size) {
  fl_font(kSansFont, size);
  return fl_height();
}

// FLTK's bits for the keys and buttons held.
constexpr ui::ShiftBits kShiftBits{FL_SHIFT, FL_ALT, FL_CTRL, FL_BUTTON1, FL_BUTTON2, FL_BUTTON3};
}  // namespace

// ---- LabelView ----

LabelView::LabelView(const ui::LabelLook& look) : Fl_Widget(0, 0, 0, 0), look_(look) {
  Apply(look);
}

void LabelView::Apply(const ui::LabelLook& look) {
  look_ = look;
  const ScreenLayout& layout = Layout();
  resize(layout.ToPixels(look.Left), layout.ToPixels(look.Top), layout.ToPixels(look.Width),
         layout.ToPixels(look.Height));
  redraw();
  if (window()) window()->redraw();  // a label that shrank leaves its old area to the form
}

void LabelView::draw() {
  fl_color(ToFlColor(look_.Color));
  fl_rectf(x(), y(), w(), h());
  // Text too long for the label is drawn smaller, so every character shows.
  const int fullSize =
      ui::WantedCharacterHeight(look_.FontHeight, Layout().Dpi(), FL_NORMAL_SIZE, CellHeightAt);
  // The full size is measured in FLTK's own face, drawn in whenever the text fits; a smaller size
  // in a face that is closed after.
  const int size = fit_.SizeFor(look_.Caption, fullSize, w(), [&](int candidate) {
    if (candidate != fullSize) return MeasuredWidth(LabelFont(), look_.Caption, candidate);
    OpenSize(candidate);
    return static_cast<int>(fl_width(look_.Caption.c_str()));
  });
  OpenSize(size);
  fl_color(ToFlColor(look_.FontColor));
  // One line at the top, started where the alignment puts it (ui::TextLeft), clipped to the label.
  const char* text = look_.Caption.c_str();
  const int left = ui::TextLeft(look_.Alignment, w(), static_cast<int>(fl_width(text)));
  fl_push_clip(x(), y(), w(), h());
  fl_draw(text, x() + left, y() + fl_height() - fl_descent());
  fl_pop_clip();
}

void LabelView::OpenSize(int size) {
  const std::vector<int> stale = openSizes_.Open(size, fit_.Wanted());
  if (!stale.empty()) CloseFaces(LabelFont(), stale);
  fl_font(LabelFont(), size);
}

// ---- FormWindow ----

FormWindow::FormWindow(ui::NativeEvents& events, const ui::FormLook& look)
    : Fl_Double_Window(0, 0, 1, 1), events_(&events) {
  end();
  force_position(1);
  callback(OnCloseRequest);
  Apply(look, true);  // made with the plain look
}

FormWindow::Place FormWindow::RootPlaceOf(const ui::FormLook& look) {
  return {Layout().ToRootX(look.Left), Layout().ToRootY(look.Top)};
}

void FormWindow::PlaceWindow() {
  const ui::Rect area =
      Layout().Units().ToScreen({look_.Left, look_.Top, look_.Width, look_.Height}, Layout().Dpi());
  if (area != ui::Rect{x(), y(), w(), h()}) {
    if (shown() && (area.Left != x() || area.Top != y())) moves_.MoveAsked({area.Left, area.Top});
    resize(area.Left, area.Top, area.Width, area.Height);
  }
  if (!shown()) moves_.PlacedHidden({area.Left, area.Top});
}

void FormWindow::Apply(const ui::FormLook& look, bool fresh) {
  const ui::FormPlan plan = ui::PlanForm(look_, look, fresh);
  look_ = look;
  PlaceWindow();
  // The frame, and whether the window is managed at all (ui::Unmanaged), can only change before
  // the window is first shown.
  if (!shown()) {
    border(look_.Borderless ? 0 : 1);
    if (ui::Unmanaged(look_))
      set_flag(OVERRIDE);
    else
      clear_flag(OVERRIDE);
  }
  if (plan.Caption) copy_label(look_.Caption.c_str());
  if (plan.Recolour) {
    color(ToFlColor(look_.Color));
    redraw();
  }
  // X11 has no colour key for windows: look.TransparentColor is not shown. The clock never paints
  // pure black, so nothing it shows would have been see-through anyway.
  if (plan.ManagerHints) ApplyWindowManagerHints();
}

void FormWindow::ApplyWindowManagerHints() {
  if (!shown()) return;
  const ::Window xid = fl_xid(this);
  const ui::ManagerHints hints = ui::HintsFor(look_, override(), ownedByToolWindow_);
  if (hints.Named) {
    // FLTK names only the windows a window manager manages; the desktop's tools (xdotool, a
    // compositor's rules) find the clock by these.
    XClassHint hint{const_cast<char*>(xclass()), const_cast<char*>(xclass())};
    XSetClassHint(fl_display, xid, &hint);
    XStoreName(fl_display, xid, look_.Caption.c_str());
  } else {
    ApplyState(xid, {hints.OnTop, hints.SkipTaskbar, hints.SkipPager});
  }
  ApplyOpacity(xid, hints.Opacity);
  // Called as the window is first shown, too: the first raises after that write it again.
  opacityRewrites_ = kOpacityRewrites;
}

void FormWindow::RewriteOpacityAfterMap() {
  if (!shown() || opacityRewrites_ <= 0) return;
  --opacityRewrites_;
  ApplyOpacity(fl_xid(this), ui::HintsFor(look_, override(), ownedByToolWindow_).Opacity);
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

bool FormWindow::HandleConfigure(const XConfigureEvent& event) {
  if (!shown() || event.window != fl_xid(this)) return false;
  if (event.width != w() || event.height != h()) return false;  // a new size: FLTK's business
  // A window manager's own (synthetic) notice gives the place on the screen; the server's real
  // one gives it in the frame the window manager put the window in.
  const Place place = event.send_event ? Place{event.x, event.y} : RootPlaceNow();
  if (!moves_.MovedBySystem(place, RootPlaceOf(look_))) return true;  // an answer to our own
  // Moved by the system: the form follows without asking for a move back.
  const int left = Layout().ToLeft(place.first), top = Layout().ToTop(place.second);
  x(place.first);
  y(place.second);
  if (ui::TakePlace(look_, left, top) && events_) events_->NativeMoved(left, top);
  return true;
}

void FormWindow::FollowLayout(const ScreenLayout& before) {
  const ScreenLayout& now = Layout();
  // Where the window is stays, unless the density changed (ui::AfterLayoutChange); what that is
  // in the layer's coordinates may have changed (a primary monitor that moved).
  ui::Rect place{x(), y(), w(), h()};
  if (shown())
    place = ui::AfterLayoutChange(place, look_.Width, look_.Height, now.MonitorAreas(),
                                  before.Dpi(), now.Dpi());
  const int left = now.ToLeft(place.Left), top = now.ToTop(place.Top);
  const bool moved = shown() && ui::TakePlace(look_, left, top);
  PlaceWindow();
  for (int index = 0; index < children(); ++index)
    if (auto* label = dynamic_cast<LabelView*>(child(index))) label->Apply(label->Look());
  redraw();
  if (moved && events_) events_->NativeMoved(left, top);
}

void FormWindow::KeepOnTop(const std::vector<::Window>& ownTopLevels) {
  if (!MayBeCovered()) return;
  const ::Window xid = fl_xid(this);
  const ::Window topLevel = TopLevelOf(xid);
  const std::vector<TopLevel> stack = StackOfRoot(ownTopLevels);
  const auto self = std::find_if(stack.begin(), stack.end(), [topLevel](const TopLevel& window) {
    return window.id == topLevel;
  });
  if (self == stack.end()) {
    stackingChanged_ = false;  // not stacked: the server is not asked again until it changes
    return;
  }
  std::vector<ui::StackedWindow> places;
  for (const TopLevel& window : stack) places.push_back(window.place);
  const auto form = static_cast<std::size_t>(self - stack.begin());
  places[form].Ours = true;
  // Asked of the server only when the rule needs the answer: a window's name, who holds the input.
  ui::StackQuestions questions;
  questions.IsPeer = [&stack](std::size_t index) { return OfClass(stack[index].id, kFormClass); };
  questions.InputHeldByAnother = [] { return InputHeldByAnother(); };
  const ui::RaiseDecision decision =
      ui::DecideRaise(places, form, Layout().MonitorAreas(), ui::kProgramRaise, questions);
  if (decision.Do == ui::RaiseDecision::Action::Stay) {
    if (decision.PlaceAgain) Raise(stack[*decision.PlaceAgain].id);
    stackingChanged_ = false;  // found in place: the server is not asked again until it changes
    return;
  }
  // Looked at again next time: it may take more than one raise, or not be let.
  if (!override()) {
    Raise(xid);
    return;
  }
  const bool under = decision.Do == ui::RaiseDecision::Action::GoUnder;
  RaiseUnmanaged(xid, under ? stack[decision.Under].id : 0, decision.MapAgain);
  if (decision.MapAgain) opacityRewrites_ = kOpacityRewrites;
}

FormWindow::Place FormWindow::RootPlaceNow() {
  int rootX = 0, rootY = 0;
  ::Window child = 0;
  XTranslateCoordinates(fl_display, fl_xid(this), RootWindow(fl_display, fl_screen), 0, 0, &rootX,
                        &rootY, &child);
  return {rootX, rootY};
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

FormWindow::Place FormWindow::ClientPoint() const {
  // Where the window was when the server made the event, from the event itself.
  const Place origin{Fl::event_x_root() - Fl::event_x(), Fl::event_y_root() - Fl::event_y()};
  return moves_.ClientPoint(origin, {Fl::event_x_root(), Fl::event_y_root()},
                            {look_.Left, look_.Top}, Layout().Units());
}

void FormWindow::ReportMouse(int event) {
  if (!events_) return;
  const int rootX = Fl::event_x_root(), rootY = Fl::event_y_root();
  auto [x, y] = ClientPoint();
  const TShiftState held = ui::ShiftFromBits(static_cast<unsigned>(Fl::event_state()), kShiftBits);
  const bool pressOrRelease = event == FL_PUSH || event == FL_RELEASE;
  const std::optional<TMouseButton> button =
      pressOrRelease ? ui::ButtonOfNumber(Fl::event_button()) : mbLeft;
  if (!button) return;
  // While a button is held, X keeps the pointer grabbed for this window (the press's implicit
  // grab), so moves and the release arrive even when the pointer has left it.
  switch (event) {
    case FL_PUSH:
      events_->NativeMouseDown(
          *button, ui::PressShift(held, *button, ui::IsSecondClick(Fl::event_clicks())), x, y);
      break;
    case FL_RELEASE:
      // FLTK holds back a move that arrives together with the release and delivers it after;
      // the move comes first, as it happened, so a drag ends where the pointer let go.
      if (lastPointer_ != std::pair(rootX, rootY)) {
        events_->NativeMouseMove(held, x, y);
        std::tie(x, y) = ClientPoint();  // the move may have moved the window
      }
      events_->NativeMouseUp(*button, ui::ReleaseShift(held, *button), x, y);
      break;
    default:
      events_->NativeMouseMove(held, x, y);
      break;
  }
  lastPointer_ = {rootX, rootY};
}

}  // namespace fltk_backend
