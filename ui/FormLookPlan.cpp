/*
 * Compares two looks and turns the differences into steps for a backend to carry out. PlanForm
 * takes the extended styles from LookExStyle and derives its other steps from them and from
 * ChangeOf; HintsFor needs only the current look.
 */
#include "FormLookPlan.h"

#include "LookChange.h"

namespace ui {

std::uint32_t LookExStyle(const FormLook& look) {
  std::uint32_t exStyle = 0;
  if (look.StayOnTop) exStyle |= static_cast<std::uint32_t>(WS_EX_TOPMOST);
  // An alpha of 255 still counts: the test is whether a value is present, not what it is.
  if (look.Alpha || look.TransparentColor) exStyle |= static_cast<std::uint32_t>(WS_EX_LAYERED);
  return exStyle;
}

FormPlan PlanForm(const FormLook& before, const FormLook& now, bool fresh) {
  const FormChange change = ChangeOf(before, now);
  FormPlan plan;
  plan.Recolour = fresh || change.Colour;
  plan.Reframe = change.Frame;
  plan.ExStyle = LookExStyle(now);
  plan.SeeThrough = (plan.ExStyle & static_cast<std::uint32_t>(WS_EX_LAYERED)) &&
                    (fresh || change.Opacity || change.ColourKey);
  if (fresh || change.Stacking) plan.Topmost = now.StayOnTop;
  plan.Place = fresh || change.Place || plan.Topmost.has_value() || plan.Reframe;
  plan.Caption = change.Caption;
  plan.ManagerHints = change.Stacking || change.Opacity;
  return plan;
}

ManagerHints HintsFor(const FormLook& look, bool unmanaged, bool toolWindow) {
  ManagerHints hints;
  hints.Named = unmanaged;
  if (!unmanaged) {
    hints.OnTop = look.StayOnTop;
    hints.SkipTaskbar = hints.SkipPager = toolWindow;
  }
  // The byte repeated in all four bytes keeps the same fraction of the whole.
  if (look.Alpha && *look.Alpha != 255) hints.Opacity = *look.Alpha * 0x01010101U;
  return hints;
}

}  // namespace ui
