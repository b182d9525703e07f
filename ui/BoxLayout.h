#pragma once
// How the boxes are laid out: the custom-time dialog (a prompt over a one-line edit, OK and Cancel
// under it) and the message box (the text, a mark beside an error's, one OK button under it). The
// backend measures the texts in its own font and builds its window from the rectangles; every size
// here is in the backend's own units, the same for all of one call (pixels, or the Windows
// program's dialog units for its template).
#include <functional>
#include <string>

#include "Area.h"

namespace ui {

struct Extent {
  int Width = 0, Height = 0;
  bool operator==(const Extent&) const = default;
};

// A button: at least the usual size; wider when its widest caption, with `captionRoom` beside it
// (both sides together), needs more; taller when the font's line with `linePadding` does.
Extent ButtonExtent(Extent usual, int widestCaption, int captionRoom, int lineHeight,
                    int linePadding);

// The custom-time dialog, top to bottom: the margin, the prompt, a gap, the edit, a gap, the
// buttons side by side, the bottom margin. The prompt and the edit span the width between the
// side margins; the two buttons stand together, centred or at the right margin.
struct QueryMetrics {
  int Margin = 0;        // at the sides and the top
  int Width = 0;         // the dialog's, before it widens for its title
  int PromptHeight = 0;  // before it grows to the prompt's lines
  int PromptGap = 0;     // between the prompt and the edit
  int EditHeight = 0;
  int ButtonsGap = 0;  // between the edit and the buttons
  Extent Button;
  int ButtonSpacing = 0;  // between OK and Cancel
  int BottomMargin = 0;
  bool ButtonsCentred = false;  // otherwise Cancel ends at the right margin
};

struct QueryLayout {
  Extent Dialog;
  Rect Prompt, Edit, Ok, Cancel;
};

QueryLayout LayOutQuery(const QueryMetrics& metrics);

// The dialog fitted to its texts. First widened until it is `titleNeeds` wide (the title shows
// whole in the title bar): the prompt and the edit widen with it, the buttons stay centred (moved
// by half the growth, rounded down) or at the right margin. Then the prompt is made as tall as its
// lines at its width (promptHeightAt(width)), and what lies under it moves down. Neither makes the
// dialog smaller.
QueryLayout FitQuery(QueryLayout layout, bool buttonsCentred, int titleNeeds,
                     const std::function<int(int width)>& promptHeightAt);

// The message box: the text below the margin and twice the margin in from the left, or beside
// the mark (which stands at the margin, the margin between it and the text), the two centred on
// each other; the OK button centred under them, two margins below, one above the bottom edge. At
// least wide enough for the button with two margins either side.
struct MessageMetrics {
  int Margin = 0;
  Extent Button;
  int MarkSize = 0;  // the mark's side, when there is one
};

struct MessageLayout {
  Extent Box;
  Rect Mark;  // empty without a mark
  Rect Text, Ok;
};

MessageLayout LayOutMessage(const MessageMetrics& metrics, Extent text, bool marked);

// The text with every '@' doubled: shown as it is by a toolkit that reads '@' as the start of a
// symbol (the Linux program's FLTK, in labels and menu rows).
std::string ShownAsItIs(const std::string& text);

}  // namespace ui
