// What a new look asks of a form's or a label's window (ui::LookChange): each field of the look
// changed alone names its change and no other.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "LookChange.h"

namespace {

// Turns the change into a tuple so that EXPECT_EQ compares every listed flag at once; a flag set
// by mistake fails just as a missing one does. A flag added to the struct must be added here too,
// or it goes unchecked.
auto Fields(const ui::FormChange& c) {
  return std::tuple(c.Colour, c.Frame, c.Stacking, c.Opacity, c.ColourKey, c.Place, c.Caption);
}
// The positional values in the label cases follow this same order: {false, true, true} is a new
// place and a new fit, with the caption unchanged.
auto Fields(const ui::LabelChange& c) {
  return std::tuple(c.Caption, c.Place, c.Fit);
}

TEST(LookChange, EachFieldOfAFormsLookNamesItsOwnChange) {
  // Both flags are true and both optional values are set, so that clearing any one of them is a
  // real change.
  const ui::FormLook before{1860, 1056, 60, 24, true, true, 200, clBlack, clBlue, "Dorvane"};
  const struct {
    const char* what;
    std::function<void(ui::FormLook&)> change;
    ui::FormChange expected;
  } cases[] = {
      {"nothing", [](ui::FormLook&) {}, {}},
      {"the colour", [](ui::FormLook& l) { l.Color = clRed; }, {.Colour = true}},
      {"a frame", [](ui::FormLook& l) { l.Borderless = false; }, {.Frame = true}},
      {"not on top", [](ui::FormLook& l) { l.StayOnTop = false; }, {.Stacking = true}},
      {"the opacity", [](ui::FormLook& l) { l.Alpha = 255; }, {.Opacity = true}},
      {"opaque", [](ui::FormLook& l) { l.Alpha.reset(); }, {.Opacity = true}},
      {"no colour key", [](ui::FormLook& l) { l.TransparentColor.reset(); }, {.ColourKey = true}},
      {"left", [](ui::FormLook& l) { --l.Left; }, {.Place = true}},
      {"top", [](ui::FormLook& l) { --l.Top; }, {.Place = true}},
      {"width", [](ui::FormLook& l) { ++l.Width; }, {.Place = true}},
      {"height", [](ui::FormLook& l) { ++l.Height; }, {.Place = true}},
      {"the caption", [](ui::FormLook& l) { l.Caption = "Form1"; }, {.Caption = true}},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps changes from adding up, so the flags come from one field
    // alone.
    ui::FormLook now = before;
    c.change(now);
    EXPECT_EQ(Fields(ui::ChangeOf(before, now)), Fields(c.expected)) << c.what;
  }
}

// A label's width counts both as place and as fit, since the text must fit into it, while its
// height counts only as place. A new caption likewise sets two flags, caption and fit.
TEST(LookChange, ALabelsFontIsFittedAgainForItsTextFontOrWidth) {
  const ui::LabelLook before{0,   0,      60,      24,      "25:00", "MS Sans Serif",
                             -19, clBlue, clBlack, taCenter};
  const struct {
    const char* what;
    std::function<void(ui::LabelLook&)> change;
    ui::LabelChange expected;
  } cases[] = {
      {"nothing", [](ui::LabelLook&) {}, {}},
      {"the caption", [](ui::LabelLook& l) { l.Caption = "24:59"; }, {true, false, true}},
      {"the font", [](ui::LabelLook& l) { l.FontName = "Arial"; }, {false, false, true}},
      {"its size", [](ui::LabelLook& l) { l.FontHeight = -20; }, {false, false, true}},
      {"the width", [](ui::LabelLook& l) { l.Width = 59; }, {false, true, true}},
      {"the height", [](ui::LabelLook& l) { l.Height = 23; }, {false, true, false}},
      {"left", [](ui::LabelLook& l) { l.Left = 1; }, {false, true, false}},
      {"top", [](ui::LabelLook& l) { l.Top = 1; }, {false, true, false}},
      // Painted anew in any case; nothing else to carry out.
      {"the colours", [](ui::LabelLook& l) { l.FontColor = l.Color = clRed; }, {}},
      {"the alignment", [](ui::LabelLook& l) { l.Alignment = taLeftJustify; }, {}},
  };
  for (const auto& c : cases) {
    ui::LabelLook now = before;
    c.change(now);
    EXPECT_EQ(Fields(ui::ChangeOf(before, now)), Fields(c.expected)) << c.what;
  }
}

// All four combinations are listed; either property alone leaves the form managed.
TEST(LookChange, OnlyABorderlessFormThatStaysOnTopIsLeftUnmanaged) {
  const struct {
    bool borderless, stayOnTop, unmanaged;
  } cases[] = {
      {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const auto& c : cases) {
    ui::FormLook look;
    look.Borderless = c.borderless;
    look.StayOnTop = c.stayOnTop;
    EXPECT_EQ(ui::Unmanaged(look), c.unmanaged) << c.borderless << c.stayOnTop;
  }
}

// TakePlace writes the position into the look and returns whether it differs from the one held.
// The first case reports the place already there, so it is no move; a change in one coordinate is
// enough, and negative positions are taken as they are.
TEST(LookChange, ThePlaceTheSystemMovedAFormToBecomesItsLooksAndIsAMoveOnlyWhenNew) {
  const struct {
    int left, top;
    bool moved;
  } cases[] = {{1860, 1056, false}, {1859, 1056, true}, {1860, 1057, true}, {-5, -3, true}};
  for (const auto& c : cases) {
    // Starts anew each time, so moved is judged against 1860, 1056 and not against the case
    // before.
    ui::FormLook look;
    look.Left = 1860;
    look.Top = 1056;
    look.Width = 60;
    look.Caption = "Dorvane";
    EXPECT_EQ(ui::TakePlace(look, c.left, c.top), c.moved) << c.left << "," << c.top;
    EXPECT_EQ(look.Left, c.left);
    EXPECT_EQ(look.Top, c.top);
    // Fields other than the position must come through untouched.
    EXPECT_EQ(look.Width, 60);
    EXPECT_EQ(look.Caption, "Dorvane");
  }
}

}  // namespace
