#pragma once
// What a new look of a form or a label asks of its window: a backend carries out only what changed
// from the look before (a window made anew compares against the plain look it was made with).
#include "Backend.h"

namespace ui {

struct FormChange {
  bool Colour = false;     // the background
  bool Frame = false;      // with a frame or borderless
  bool Stacking = false;   // stays on top or not
  bool Opacity = false;    // the whole window's
  bool ColourKey = false;  // the see-through colour
  bool Place = false;      // where it is or how big
  bool Caption = false;
};
FormChange ChangeOf(const FormLook& before, const FormLook& now);

struct LabelChange {
  bool Caption = false;
  bool Place = false;  // where it is in the form or how big
  bool Fit = false;    // the font fitted to its width: another caption, font or width
};
LabelChange ChangeOf(const LabelLook& before, const LabelLook& now);

// The place the system moved a form to, in the layer's units, becomes its look's, so that a later
// request for the place it had is a move again. Whether that is another place (only then is the
// move reported to the form).
bool TakePlace(FormLook& look, int left, int top);

// The Linux program: a borderless form that stays on top is not managed by the window manager
// (override-redirect), as on-screen displays are not: no window manager then puts another window
// over it for good (a focused full-screen window sits above "always on top" under openbox and
// KWin), hides it with "show desktop", or leaves it behind on another workspace; it raises itself
// instead. Decided as the window is first shown.
bool Unmanaged(const FormLook& look);

}  // namespace ui
