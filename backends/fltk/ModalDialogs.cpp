#include "ModalDialogs.h"

#include "BoxPlace.h"
#include "DialogStyle.h"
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
// In the layer's units, scaled to the display's density by S().
constexpr int kMargin = 10;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
constexpr int kButtonPadding = 8;  // above and below a caption, together
constexpr int kMenuLeading = 4;    // FLTK's space between menu rows, in pixels at any density

int S(int units) {
  return Layout().ToPixels(units);
}

// The buttons' size: the usual 80 × 25 at 96 DPI, larger when the desktop's font needs it.
struct Buttons {
  int width, height;
};
Buttons ButtonsFor(const DialogStyle& style, std::initializer_list<const char*> captions) {
  fl_font(style.Font(), style.TextSize());
  int widest = 0;
  for (const char* caption : captions)
    widest = std::max(widest, static_cast<int>(fl_width(caption)));
  return {std::max(S(kButtonWidth), widest + S(2 * kMargin)),
          std::max(S(kButtonHeight), fl_height() + S(kButtonPadding))};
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

// The monitors in root window pixels, the primary first, as the layer's placing rules take them.
std::vector<ui::Rect> MonitorsInPixels() {
  std::vector<ui::Rect> monitors;
  for (const ScreenRect& monitor : Layout().Monitors())
    monitors.push_back({monitor.x, monitor.y, monitor.width, monitor.height});
  return monitors;
}

// Where the layer's rule puts a box (ui::PlaceBox: the middle of the primary monitor).
void CentreOnPrimary(Fl_Window& window) {
  const ui::Rect place = ui::PlaceBox(window.w(), window.h(), MonitorsInPixels());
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
void RunModal(Fl_Window& window, const BoxRules& rules) {
  window.size_range(window.w(), window.h(), window.w(), window.h());
  CentreOnPrimary(window);
  if (rules.blocksForms)
    window.set_modal();
  else
    window.set_non_modal();
  window.show();
  MarkAsDialog(window);
  if (rules.onTop) ApplyState(fl_xid(&window), {.above = true});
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

// FLTK reads "@" in labels as the start of a symbol; "@@" is a plain one.
std::string Literal(const std::string& text) {
  std::string plain;
  for (char c : text) {
    plain += c;
    if (c == '@') plain += '@';
  }
  return plain;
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
  // FLTK draws a separator as a divider under the item before it, so rows and items differ.
  std::vector<Fl_Menu_Item> items;
  std::vector<std::size_t> rowOfItem;
  std::vector<std::string> captions;
  captions.reserve(rows.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const ui::MenuRow& r = rows[row];
    if (r.Separator) {
      if (!items.empty()) items.back().flags |= FL_MENU_DIVIDER;
      continue;
    }
    Fl_Menu_Item item{};
    item.labelfont_ = style.Font();
    item.labelsize_ = style.TextSize();
    captions.push_back(Literal(r.Caption));
    item.text = captions.back().c_str();
    if (r.RadioItem) item.flags |= FL_MENU_RADIO;
    if (!r.RadioItem && r.Checked) item.flags |= FL_MENU_TOGGLE;
    if (r.Checked) item.flags |= FL_MENU_VALUE;
    if (!r.Enabled) item.flags |= FL_MENU_INACTIVE;
    items.push_back(item);
    rowOfItem.push_back(row);
  }
  if (items.empty()) return std::nullopt;
  items.push_back(Fl_Menu_Item{});  // the end mark

  // Placed by the layer's rule (ui::PlaceMenu), which needs the menu's size before it opens: worked
  // out as FLTK sizes a menu, the widest row and rows of equal height, plus the box's edges.
  int width = 0, rowHeight = 0;
  for (const Fl_Menu_Item& item : items) {
    if (!item.text) break;
    int itemHeight = 0;
    width = std::max(width, item.measure(&itemHeight, nullptr));
    rowHeight = std::max(rowHeight, itemHeight + kMenuLeading);
  }
  const int edge = Fl::box_dx(DialogStyle::MenuBox());
  width += 2 * edge + 7;
  const int height = static_cast<int>(rowOfItem.size()) * rowHeight - kMenuLeading + 2 * edge + 3;
  // In root window pixels, where the menu's size is known.
  const ui::MenuCorner corner =
      ui::PlaceMenu(Layout().ToRootX(x), Layout().ToRootY(y), width, height, MonitorsInPixels());
  // FLTK places a popup relative to the window of the last event; undo that to use screen points.
  const int dx = Fl::event_x_root() - Fl::event_x();
  const int dy = Fl::event_y_root() - Fl::event_y();
  const FlatMenuBox flat;
  const Fl_Menu_Item* chosen = items.front().popup(corner.Left - dx, corner.Top - dy);
  if (!chosen) return std::nullopt;
  return rowOfItem[static_cast<std::size_t>(chosen - items.data())];
}

// ---- the one-line query ----

bool QueryText(const std::string& title, const std::string& prompt, std::string& value,
               const BoxRules& rules) {
  const DialogStyle style;
  const int textSize = style.TextSize();
  const int margin = S(kMargin);
  const Buttons buttons = ButtonsFor(style, {"OK", "Cancel"});
  const int buttonWidth = buttons.width, buttonHeight = buttons.height;
  // Wide enough for the title bar to show the whole title (in the window manager's bold font,
  // taken as the desktop's).
  fl_font(style.BoldFont(), textSize);
  const int width = std::max(S(340), static_cast<int>(fl_width(title.c_str())) + S(120));
  const int fieldWidth = width - 2 * margin;
  // Word-wrapped to the field's width: fl_measure wraps to a width given to it.
  fl_font(style.Font(), textSize);
  int promptW = fieldWidth, promptH = 0;
  fl_measure(prompt.c_str(), promptW, promptH, 0);
  const int fieldTop = margin + promptH + S(4);
  const int buttonsTop = fieldTop + buttonHeight + margin;
  const int height = buttonsTop + buttonHeight + margin;

  Fl_Double_Window window(width, height);
  window.copy_label(title.c_str());
  Fl_Box promptBox(margin, margin, fieldWidth, promptH);
  const std::string promptText = Literal(prompt);
  promptBox.label(promptText.c_str());
  promptBox.labelfont(style.Font());
  promptBox.labelsize(textSize);
  promptBox.align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_WRAP);
  Fl_Input field(margin, fieldTop, fieldWidth, buttonHeight);
  field.textfont(style.Font());
  field.textsize(textSize);
  field.maximum_size(ui::kMaxInputLength);
  field.value(value.substr(0, ui::kMaxInputLength).c_str());
  Fl_Return_Button ok(width - 2 * (buttonWidth + margin), buttonsTop, buttonWidth, buttonHeight,
                      "OK");
  ok.labelfont(style.Font());
  ok.labelsize(textSize);
  Fl_Button cancel(width - buttonWidth - margin, buttonsTop, buttonWidth, buttonHeight, "Cancel");
  cancel.labelfont(style.Font());
  cancel.labelsize(textSize);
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
// and a red mark beside the text of an error.
void MessageBox(const std::string& title, const std::string& text, ui::MessageKind kind,
                const BoxRules& rules) {
  const DialogStyle style;
  const int textSize = style.TextSize();
  const int margin = S(kMargin);
  const Buttons buttons = ButtonsFor(style, {"OK"});
  const int buttonWidth = buttons.width, buttonHeight = buttons.height;
  const int markSize = S(32);
  const bool error = kind == ui::MessageKind::Error;
  fl_font(style.Font(), textSize);
  int textW = 0, textH = 0;
  fl_measure(text.c_str(), textW, textH, 0);  // no wrapping: the text's own lines
  const int textLeft = error ? 2 * margin + markSize : 2 * margin;
  const int bodyH = error ? std::max(textH, markSize) : textH;
  const int width = std::max(textLeft + textW + 2 * margin, buttonWidth + 4 * margin);
  const int buttonsTop = 2 * margin + bodyH;
  const int height = buttonsTop + buttonHeight + margin;

  Fl_Double_Window window(width, height);
  window.copy_label(title.c_str());
  std::optional<ErrorMark> mark;
  if (error) mark.emplace(margin, margin + (bodyH - markSize) / 2, markSize);
  Fl_Box message(textLeft, margin + (bodyH - textH) / 2, textW, textH);
  const std::string messageText = Literal(text);
  message.label(messageText.c_str());
  message.labelfont(style.Font());
  message.labelsize(textSize);
  message.align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_TOP);
  Fl_Return_Button ok((width - buttonWidth) / 2, buttonsTop, buttonWidth, buttonHeight, "OK");
  ok.labelfont(style.Font());
  ok.labelsize(textSize);
  ok.callback(CloseDialog);
  window.callback(CloseDialog);
  window.end();

  RunModal(window, rules);
}

}  // namespace fltk_backend
