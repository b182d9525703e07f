/*
 * Compares two looks field by field and sets a flag for each kind of difference, so equal looks
 * give a change with no flag set. It also writes a form's new place into its look and decides
 * which forms go unmanaged.
 */
#include "LookChange.h"

namespace ui {

FormChange ChangeOf(const FormLook& before, const FormLook& now) {
  FormChange change;
  change.Colour = now.Color != before.Color;
  change.Frame = now.Borderless != before.Borderless;
  change.Stacking = now.StayOnTop != before.StayOnTop;
  change.Opacity = now.Alpha != before.Alpha;
  change.ColourKey = now.TransparentColor != before.TransparentColor;
  change.Place = now.Left != before.Left || now.Top != before.Top || now.Width != before.Width ||
                 now.Height != before.Height;
  change.Caption = now.Caption != before.Caption;
  return change;
}

LabelChange ChangeOf(const LabelLook& before, const LabelLook& now) {
  LabelChange change;
  change.Caption = now.Caption != before.Caption;
  change.Place = now.Left != before.Left || now.Top != before.Top || now.Width != before.Width ||
                 now.Height != before.Height;
  // A new width sets both Place and Fit, while a new Left, Top or Height alone sets only Place and
  // leaves the fitted font as it is.
  change.Fit = change.Caption || now.FontName != before.FontName ||
               now.FontHeight != before.FontHeight || now.Width != before.Width;
  return change;
}

bool TakePlace(FormLook& look, int left, int top) {
  if (left == look.Left && top == look.Top) return false;
  look.Left = left;
  look.Top = top;
  return true;
}

bool Unmanaged(const FormLook& look) {
  return look.StayOnTop && look.Borderless;
}

}  // namespace ui
