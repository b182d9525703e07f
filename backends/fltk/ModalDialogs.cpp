#include "ModalDialogs.h"

#include "BoxLayout.h"
#include "BoxPlace.h"
#include "DialogStyle.h"
#include "MenuLayout.h"
#include "MenuPlacement.h"
#include "ScreenLayout.h"
#include "WindowManager.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace fltk_backend {

namespace {
constexpr int kMenuLeading = 4;  // FLTK's space between menu rows, in pixels at any density

// The buttons' size (ui::LinuxButton): the usual one, larger when the desktop's font needs it.
ui::Extent ButtonsFor(const DialogStyle& style, std::initializer_list<const char*> captions) {
  fl_font(style.Font(), style.TextSize());
  int widest = 0;
  for (const char* caption : captions)
    widest = std::max(widest, static_cast<int>(fl_width(caption)));
  return ui::LinuxButton(Layout().Dpi(), widest, fl_height());
}

// A label or button at its place, in the dialog's font.
template <class Widget>
Widget& Placed(Widget& widget, const ui::Rect& place, const DialogStyle& style) {
  widget.resize(place.Left, place.Top, place.Width, place.Height);
  widget.labelfont(style.Font());
  widget.labelsize(style.TextSize());
  return widget;
}

// FLTK draws a popup menu in FL_UP_BOX, which the scheme shades at its edges: for as long as the
// menu is open, that box is the flat, framed menu box.
class FlatMenuBox {
 public:
  FlatMenuBox() {
    Fl::set_boxtype(kUsualUpBox, FL_UP_BOX);
    Fl::set_boxtype(FL_UP_BOX, DialogStyle::MenuBox());
  }
  ~FlatMenuBox() { Fl::set_boxtype(FL_UP_BOX, kUsualUpBox); }
  FlatMenuBox(const FlatMenuBox&) = delete;
  FlatMenuBox& operator=(const FlatMenuBox&) = delete;

 private:
  static constexpr Fl_Boxtype kUsualUpBox = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + 1);
};

// Where the layer's rule puts a box (ui::PlaceBox: the middle of the primary monitor).
void CentreOnPrimary(Fl_Window& window) {
  const ui::Rect place = ui::PlaceBox(window.w(), window.h(), Layout().MonitorAreas());
  window.position(place.Left, place.Top);
}

// Tells the window manager that the window is a dialog: FLTK already makes a modal window
// transient for the program's window, but offers minimise, and a window manager that minimises
// a dialog minimises the window it belongs to with it — the clock, which has no taskbar entry
// to come back from. Move and close only; the size is fixed through the size hints.
void MarkAsDialog(Fl_Window& window) {
  const ::Window xid = fl_xid(&window);
  const Atom type = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE", False);
  const Atom dialog = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  XChangeProperty(fl_display, xid, type, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&dialog), 1);
  // _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status. Set after the type, so
  // a window manager that reads both again when these change sees the type too.
  constexpr long kFunctionsGiven = 1, kDecorationsGiven = 2;
  constexpr long kMove = 4, kClose = 32;
  constexpr long kBorder = 2, kTitle = 8, kWindowMenu = 16;
  const long hints[5] = {kFunctionsGiven | kDecorationsGiven, kMove | kClose,
                         kBorder | kTitle | kWindowMenu, 0, 0};
  const Atom motif = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(fl_display, xid, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints), 5);
}

// Notes that the window was unmapped: that is the window manager, FLTK hides it by destroying it.
struct UnmapWatch {
  ::Window window;
  bool unmapped;
};
int NoteUnmap(void* event, void* watch) {
  const auto& xevent = *static_cast<const XEvent*>(event);
  auto& seen = *static_cast<UnmapWatch*>(watch);
  if (xevent.type == UnmapNotify && xevent.xunmap.window == seen.window) seen.unmapped = true;
  return 0;  // FLTK handles it as usual
}

// Shows the window as a fixed-size dialog, modal and on top as the layer decided, and runs the
// event loop until it is hidden.
void RunModal(Fl_Window& window, const ui::BoxRules& rules) {
  window.size_range(window.w(), window.h(), window.w(), window.h());
  CentreOnPrimary(window);
  if (!rules.Blocks.empty())
    window.set_modal();
  else
    window.set_non_modal();
  window.show();
  MarkAsDialog(window);
  if (rules.OnTop) ApplyState(fl_xid(&window), {.above = true});
  // openbox offers minimise on every dialog and minimises the clock with it: a box minimised all
  // the same shows itself again at once, and the window manager brings the clock back with it.
  UnmapWatch watch{fl_xid(&window), false};
  Fl::add_system_handler(NoteUnmap, &watch);
  while (window.shown()) {
    Fl::wait();
    if (watch.unmapped && window.shown()) {
      watch.unmapped = false;
      window.show();
    }
  }
  Fl::remove_system_handler(NoteUnmap);
}

// For a button and for the window itself (its close box, Alt+F4, the window manager's close
// request, Escape): hides the dialog the widget is in, which ends its modal loop.
void CloseDialog(Fl_Widget* widget, void*) {
  Fl_Window* dialog = widget->as_window() ? widget->as_window() : widget->window();
  dialog->hide();
}

// The mark of an error box: a red disc with a white cross.
class ErrorMark : public Fl_Widget {
 public:
  ErrorMark(int x, int y, int size) : Fl_Widget(x, y, size, size) {}
  void draw() override {
    fl_color(FL_RED);
    fl_pie(x(), y(), w(), h(), 0, 360);
    const int inset = w() * 3 / 10;
    fl_color(FL_WHITE);
    fl_line_style(FL_SOLID | FL_CAP_ROUND, std::max(2, w() / 9));
    fl_line(x() + inset, y() + inset, x() + w() - 1 - inset, y() + h() - 1 - inset);
    fl_line(x() + w() - 1 - inset, y() + inset, x() + inset, y() + h() - 1 - inset);
    fl_line_style(0);
  }
};
}  // namespace

// ---- the popup menu ----

std::optional<std::size_t> PopupMenuAt(const std::vector<ui::MenuRow>& rows, int x, int y) {
  const DialogStyle style;
  const std::vector<ui::MenuEntry> entries = ui::MenuEntries(rows);
  if (entries.empty()) return std::nullopt;
  std::vector<Fl_Menu_Item> items;
  std::vector<std::string> captions;
  captions.reserve(entries.size());
  for (const ui::MenuEntry& entry : entries) {
    Fl_Menu_Item item{};
    item.labelfont_ = style.Font();
    item.labelsize_ = style.TextSize();
    captions.push_back(ui::ShownAsItIs(rows[entry.Row].Caption));
    item.text = captions.back().c_str();
    if (entry.Mark == ui::MenuMark::Radio) item.flags |= FL_MENU_RADIO;
    if (entry.Mark == ui::MenuMark::Tick) item.flags |= FL_MENU_TOGGLE;
    if (entry.Checked) item.flags |= FL_MENU_VALUE;
    if (!entry.Enabled) item.flags |= FL_MENU_INACTIVE;
    if (entry.DividerAfter) item.flags |= FL_MENU_DIVIDER;
    items.push_back(item);
  }
  items.push_back(Fl_Menu_Item{});  // the end mark

  // Placed by the layer's rule (ui::PlaceMenu), which needs the menu's size before it opens:
  // ui::MenuExtent, from each entry's size as FLTK measures it and its menu's frame.
  std::vector<ui::Extent> measured;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    int height = 0;
    const int width = items[i].measure(&height, nullptr);
    measured.push_back({width, height});
  }
  const int edge = Fl::box_dx(DialogStyle::MenuBox());
  const ui::Extent size = ui::MenuExtent(measured, {edge, kMenuLeading, 7, 3});
  // In root window pixels, where the menu's size is known.
  const ui::MenuCorner corner = ui::PlaceMenu(Layout().ToRootX(x), Layout().ToRootY(y), size.Width,
                                              size.Height, Layout().MonitorAreas());
  // FLTK places a popup relative to the window of the last event; undo that to use screen points.
  const int dx = Fl::event_x_root() - Fl::event_x();
  const int dy = Fl::event_y_root() - Fl::event_y();
  const FlatMenuBox flat;
  const Fl_Menu_Item* chosen = items.front().popup(corner.Left - dx, corner.Top - dy);
  if (!chosen) return std::nullopt;
  return entries[static_cast<std::size_t>(chosen - items.data())].Row;
}

// ---- the one-line query ----

bool QueryText(const std::string& title, const std::string& prompt, std::string& value,
               const ui::BoxRules& rules) {
  const DialogStyle style;
  const int textSize = style.TextSize();
  const int dpi = Layout().Dpi();
  const ui::QueryMetrics metrics = ui::LinuxQuery(dpi, ButtonsFor(style, {"OK", "Cancel"}));
  // Wide enough for the title bar to show the whole title (in the window manager's bold font,
  // taken as the desktop's); the prompt word-wrapped to its width, as fl_measure wraps to a width
  // given to it.
  fl_font(style.BoldFont(), textSize);
  const int titleNeeds = ui::LinuxQueryTitleNeeds(dpi, static_cast<int>(fl_width(title.c_str())));
  const auto promptHeightAt = [&](int width) {
    fl_font(style.Font(), textSize);
    int height = 0;
    fl_measure(prompt.c_str(), width, height, 0);
    return height;
  };
  const ui::QueryLayout layout =
      ui::FitQuery(ui::LayOutQuery(metrics), metrics.ButtonsCentred, titleNeeds, promptHeightAt);

  Fl_Double_Window window(layout.Dialog.Width, layout.Dialog.Height);
  window.copy_label(title.c_str());
  Fl_Box promptBox(0, 0, 0, 0);
  const std::string promptText = ui::ShownAsItIs(prompt);
  Placed(promptBox, layout.Prompt, style).label(promptText.c_str());
  promptBox.align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_WRAP);
  Fl_Input field(0, 0, 0, 0);
  Placed(field, layout.Edit, style).textfont(style.Font());
  field.textsize(textSize);
  field.maximum_size(ui::kMaxInputLength);
  field.value(value.c_str());  // within the limit: the layer cuts it (InputQuery)
  Fl_Return_Button ok(0, 0, 0, 0, "OK");
  Placed(ok, layout.Ok, style);
  Fl_Button cancel(0, 0, 0, 0, "Cancel");
  Placed(cancel, layout.Cancel, style);
  window.end();

  bool confirmed = false;
  ok.callback(
      [](Fl_Widget* widget, void* result) {
        *static_cast<bool*>(result) = true;
        widget->window()->hide();
      },
      &confirmed);
  cancel.callback(CloseDialog);
  cancel.shortcut(FL_Escape);
  window.callback(CloseDialog);  // closed by any other means: cancelled

  field.take_focus();
  field.position(field.size(), 0);  // the whole text selected
  RunModal(window, rules);
  if (confirmed) value = field.value();
  return confirmed;
}

// ---- the message box ----

// The text, one OK button under it (Enter and Escape press it too, and closing the box is OK),
// and a red mark beside the text of an error (ui::LayOutMessage).
void MessageBox(const std::string& title, const std::string& text, ui::MessageKind kind,
                const ui::BoxRules& rules) {
  const DialogStyle style;
  const bool error = kind == ui::MessageKind::Error;
  const ui::Extent button = ButtonsFor(style, {"OK"});
  fl_font(style.Font(), style.TextSize());
  ui::Extent measured;
  fl_measure(text.c_str(), measured.Width, measured.Height, 0);  // no wrapping: its own lines
  const ui::MessageLayout layout =
      ui::LayOutMessage(ui::LinuxMessage(Layout().Dpi(), button), measured, error);

  Fl_Double_Window window(layout.Box.Width, layout.Box.Height);
  window.copy_label(title.c_str());
  std::optional<ErrorMark> mark;
  if (error) mark.emplace(layout.Mark.Left, layout.Mark.Top, layout.Mark.Width);
  Fl_Box message(0, 0, 0, 0);
  const std::string messageText = ui::ShownAsItIs(text);
  Placed(message, layout.Text, style).label(messageText.c_str());
  message.align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_TOP);
  Fl_Return_Button ok(0, 0, 0, 0, "OK");
  Placed(ok, layout.Ok, style).callback(CloseDialog);
  window.callback(CloseDialog);
  window.end();

  RunModal(window, rules);
}

}  // namespace fltk_backend
