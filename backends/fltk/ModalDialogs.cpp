#include "ModalDialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace fltk_backend {

namespace {
constexpr int kMargin = 10;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
constexpr int kMaxInputLength = 255;
constexpr int kMenuLeading = 4;  // FLTK's space between menu rows

int ScreenW() {
  int x, y, w, h;
  Fl::screen_xywh(x, y, w, h, 0);
  return w;
}
int ScreenH() {
  int x, y, w, h;
  Fl::screen_xywh(x, y, w, h, 0);
  return h;
}

void CentreOnScreen(Fl_Window& window) {
  window.position((ScreenW() - window.w()) / 2, (ScreenH() - window.h()) / 2);
}

// Shows the window modally and runs the event loop until it is hidden.
void RunModal(Fl_Window& window) {
  window.set_modal();
  window.show();
  while (window.shown()) Fl::wait();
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

void HideParentWindow(Fl_Widget* widget, void*) {
  widget->window()->hide();
}
}  // namespace

// ---- the popup menu ----

std::optional<std::size_t> PopupMenuAt(const std::vector<ui::MenuRow>& rows, int x, int y) {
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

  // Near the screen's right or bottom edge the menu opens to the left of or above the pointer, as
  // on Windows, so it is fully visible and the pointer is not over a row. Its size is worked out
  // as FLTK sizes a menu: the widest row and rows of equal height, plus the box's edges.
  int width = 0, rowHeight = 0;
  for (const Fl_Menu_Item& item : items) {
    if (!item.text) break;
    int itemHeight = 0;
    width = std::max(width, item.measure(&itemHeight, nullptr));
    rowHeight = std::max(rowHeight, itemHeight + kMenuLeading);
  }
  const int edge = Fl::box_dx(FL_UP_BOX);
  width += 2 * edge + 7;
  const int height = static_cast<int>(rowOfItem.size()) * rowHeight - kMenuLeading + 2 * edge + 3;
  if (x + width > ScreenW()) x -= width;
  if (y + height > ScreenH()) y -= height;
  x = std::clamp(x, 0, std::max(0, ScreenW() - width));
  y = std::clamp(y, 0, std::max(0, ScreenH() - height));
  // FLTK places a popup relative to the window of the last event; undo that to use screen points.
  const int dx = Fl::event_x_root() - Fl::event_x();
  const int dy = Fl::event_y_root() - Fl::event_y();
  const Fl_Menu_Item* chosen = items.front().popup(x - dx, y - dy);
  if (!chosen) return std::nullopt;
  return rowOfItem[static_cast<std::size_t>(chosen - items.data())];
}

// ---- the one-line query ----

bool QueryText(const std::string& title, const std::string& prompt, std::string& value) {
  // Wide enough for the title bar to show the whole title.
  fl_font(FL_HELVETICA_BOLD, FL_NORMAL_SIZE);
  const int width = std::max(340, static_cast<int>(fl_width(title.c_str())) + 120);
  const int fieldWidth = width - 2 * kMargin;
  // Word-wrapped to the field's width: fl_measure wraps to a width given to it.
  fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
  int promptW = fieldWidth, promptH = 0;
  fl_measure(prompt.c_str(), promptW, promptH, 0);
  const int fieldTop = kMargin + promptH + 4;
  const int buttonsTop = fieldTop + kButtonHeight + kMargin;
  const int height = buttonsTop + kButtonHeight + kMargin;

  Fl_Double_Window window(width, height);
  window.copy_label(title.c_str());
  Fl_Box promptBox(kMargin, kMargin, fieldWidth, promptH);
  const std::string promptText = Literal(prompt);
  promptBox.label(promptText.c_str());
  promptBox.align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_WRAP);
  Fl_Input field(kMargin, fieldTop, fieldWidth, kButtonHeight);
  field.maximum_size(kMaxInputLength);
  field.value(value.substr(0, kMaxInputLength).c_str());
  Fl_Return_Button ok(width - 2 * (kButtonWidth + kMargin), buttonsTop, kButtonWidth, kButtonHeight,
                      "OK");
  Fl_Button cancel(width - kButtonWidth - kMargin, buttonsTop, kButtonWidth, kButtonHeight,
                   "Cancel");
  window.end();

  bool confirmed = false;
  ok.callback(
      [](Fl_Widget* widget, void* result) {
        *static_cast<bool*>(result) = true;
        widget->window()->hide();
      },
      &confirmed);
  cancel.callback(HideParentWindow);
  cancel.shortcut(FL_Escape);
  window.callback(HideParentWindow);  // the title bar's close box and Escape cancel

  CentreOnScreen(window);
  field.take_focus();
  field.position(field.size(), 0);  // the whole text selected
  RunModal(window);
  if (confirmed) value = field.value();
  return confirmed;
}

// ---- the message box ----

void MessageBox(const std::string& title, const std::string& text, ui::MessageKind kind) {
  constexpr int iconSize = 40;
  fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
  int textW = 0, textH = 0;
  fl_measure(text.c_str(), textW, textH, 0);  // no wrapping: the text's own lines
  textH = std::max(textH, iconSize);
  const int width = std::max(3 * kMargin + iconSize + textW + kMargin, kButtonWidth + 4 * kMargin);
  const int buttonsTop = kMargin + textH + kMargin;
  const int height = buttonsTop + kButtonHeight + kMargin;

  Fl_Double_Window window(width, height);
  window.copy_label(title.c_str());
  Fl_Box icon(kMargin, kMargin, iconSize, iconSize, kind == ui::MessageKind::Error ? "!" : "i");
  icon.box(FL_THIN_UP_BOX);
  icon.labelfont(FL_TIMES_BOLD);
  icon.labelsize(32);
  icon.color(FL_WHITE);
  icon.labelcolor(kind == ui::MessageKind::Error ? FL_RED : FL_BLUE);
  Fl_Box message(2 * kMargin + iconSize, kMargin, textW + kMargin, textH);
  const std::string messageText = Literal(text);
  message.label(messageText.c_str());
  message.align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_TOP);
  Fl_Return_Button ok((width - kButtonWidth) / 2, buttonsTop, kButtonWidth, kButtonHeight, "OK");
  ok.callback(HideParentWindow);
  window.callback(HideParentWindow);
  window.end();

  CentreOnScreen(window);
  RunModal(window);
}

}  // namespace fltk_backend
