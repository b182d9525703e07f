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

// The Linux program's boxes, their sizes at 96 DPI scaled to the display's density (dpi): buttons
// at least 80 × 25, with 20 beside the widest caption and 8 above and below the font's line
// together; margins of 10. The custom-time dialog is at least 340 wide and 120 wider than its
// title's text (the title bar's buttons, in the window manager's font, which may be larger), with
// 4 between the prompt and the edit, the edit as tall as a button and the buttons at the right. An
// error's mark is 32 on a side.
Extent LinuxButton(int dpi, int widestCaption, int lineHeight);
QueryMetrics LinuxQuery(int dpi, Extent button);
int LinuxQueryTitleNeeds(int dpi, int titleWidth);
MessageMetrics LinuxMessage(int dpi, Extent button);

// The Windows program's custom-time dialog in dialog units (its template, which the system scales
// with the dialog's font), the buttons centred under the edit.
inline constexpr QueryMetrics kWindowsQuery{.Margin = 8,
                                            .Width = 180,
                                            .PromptHeight = 8,
                                            .PromptGap = 5,
                                            .EditHeight = 12,
                                            .ButtonsGap = 15,
                                            .Button = {50, 14},
                                            .ButtonSpacing = 8,
                                            .BottomMargin = 13,
                                            .ButtonsCentred = true};
// It is wide enough for its whole title in the title bar: the title's width in the title bar's
// font, with room for the small icon, the close box (two caption buttons wide) and the frame on
// either side (twice its width each), and 16 at 96 DPI to spare, in pixels at its density (dpi).
struct TitleBar {
  int IconWidth = 0, ButtonWidth = 0, FrameWidth = 0;
};
int WindowsQueryTitleNeeds(int dpi, int titleWidth, const TitleBar& bar);

// The text with every '@' doubled: shown as it is by a toolkit that reads '@' as the start of a
// symbol (the Linux program's FLTK, in labels and menu rows).
std::string ShownAsItIs(const std::string& text);

}  // namespace ui
