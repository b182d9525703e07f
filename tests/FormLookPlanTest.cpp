// What a form's new look asks of its window (ui::PlanForm), and of the X window manager
// (ui::HintsFor).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

#include "FormLookPlan.h"

namespace {

constexpr auto kTopmost = static_cast<std::uint32_t>(WS_EX_TOPMOST);
constexpr auto kLayered = static_cast<std::uint32_t>(WS_EX_LAYERED);

auto Fields(const ui::FormPlan& p) {
  return std::tuple(p.Recolour, p.Reframe, p.ExStyle, p.SeeThrough, p.Topmost, p.Place, p.Caption,
                    p.ManagerHints);
}

// The clock's look: borderless, on top, blended and keyed.
const ui::FormLook kClock{1860, 1056, 60, 24, true, true, 150, clBlack, clBtnFace, "Dorvane"};

TEST(FormLookPlan, EachChangeAsksOnlyWhatItNeeds) {
  const struct {
    const char* what;
    std::function<void(ui::FormLook&)> change;
    ui::FormPlan expected;
  } cases[] = {
      {"nothing", [](ui::FormLook&) {}, {.ExStyle = kTopmost | kLayered}},
      {"the colour",
       [](ui::FormLook& l) { l.Color = clRed; },
       {.Recolour = true, .ExStyle = kTopmost | kLayered}},
      // A new frame is drawn by the move that carries it out.
      {"a frame",
       [](ui::FormLook& l) { l.Borderless = false; },
       {.Reframe = true, .ExStyle = kTopmost | kLayered, .Place = true}},
      {"no longer on top",
       [](ui::FormLook& l) { l.StayOnTop = false; },
       {.ExStyle = kLayered, .Topmost = false, .Place = true, .ManagerHints = true}},
      {"another opacity",
       [](ui::FormLook& l) { l.Alpha = 200; },
       {.ExStyle = kTopmost | kLayered, .SeeThrough = true, .ManagerHints = true}},
      {"no colour key",
       [](ui::FormLook& l) { l.TransparentColor.reset(); },
       {.ExStyle = kTopmost | kLayered, .SeeThrough = true}},
      // Neither blended nor keyed: no longer layered, and no attributes to write.
      {"opaque and unkeyed",
       [](ui::FormLook& l) { l.Alpha.reset(), l.TransparentColor.reset(); },
       {.ExStyle = kTopmost, .ManagerHints = true}},
      {"moved", [](ui::FormLook& l) { --l.Left; }, {.ExStyle = kTopmost | kLayered, .Place = true}},
      {"resized",
       [](ui::FormLook& l) { ++l.Height; },
       {.ExStyle = kTopmost | kLayered, .Place = true}},
      {"the caption",
       [](ui::FormLook& l) { l.Caption = "Form1"; },
       {.ExStyle = kTopmost | kLayered, .Caption = true}},
  };
  for (const auto& c : cases) {
    ui::FormLook now = kClock;
    c.change(now);
    EXPECT_EQ(Fields(ui::PlanForm(kClock, now, false)), Fields(c.expected)) << c.what;
  }
}

TEST(FormLookPlan, AWindowJustMadeIsGivenItsBackgroundSeeThroughPlaceAndStacking) {
  const ui::FormLook plain;
  ui::FormLook opaque = plain;
  opaque.Caption = "Form1";
  const struct {
    const char* what;
    ui::FormLook look;
    ui::FormPlan expected;
  } cases[] = {
      // Only the rest of what differs from the plain look it was made with.
      {"the clock",
       kClock,
       {.Recolour = true,
        .Reframe = true,
        .ExStyle = kTopmost | kLayered,
        .SeeThrough = true,
        .Topmost = true,
        .Place = true,
        .Caption = true,
        .ManagerHints = true}},
      {"a plain form",
       opaque,
       {.Recolour = true, .Topmost = false, .Place = true, .Caption = true}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Fields(ui::PlanForm(plain, c.look, true)), Fields(c.expected)) << c.what;
}

TEST(FormLookPlan, TheWindowManagerIsAskedForTheStateAndOpacityOfAManagedWindowOnly) {
  ui::FormLook opaque = kClock;
  opaque.Alpha = 255;
  ui::FormLook clear = kClock;
  clear.Alpha = 0;
  ui::FormLook half = kClock;
  half.Alpha = 128;
  half.StayOnTop = false;
  const struct {
    const char* what;
    ui::FormLook look;
    bool unmanaged, tool;
    ui::ManagerHints expected;
  } cases[] = {
      {"unmanaged: named", kClock, true, true, {true, false, false, false, 0x96969696U}},
      {"managed, a tool window", kClock, false, true, {false, true, true, true, 0x96969696U}},
      {"managed, in the taskbar", kClock, false, false, {false, true, false, false, 0x96969696U}},
      {"not on top, half", half, false, false, {false, false, false, false, 0x80808080U}},
      {"fully opaque: no opacity", opaque, false, false, {false, true, false, false, {}}},
      {"not blended: no opacity", ui::FormLook{}, false, false, {}},
      {"fully clear", clear, true, false, {true, false, false, false, 0U}},
  };
  for (const auto& c : cases) {
    const ui::ManagerHints hints = ui::HintsFor(c.look, c.unmanaged, c.tool);
    const auto fields = [](const ui::ManagerHints& h) {
      return std::tuple(h.Named, h.OnTop, h.SkipTaskbar, h.SkipPager, h.Opacity);
    };
    EXPECT_EQ(fields(hints), fields(c.expected)) << c.what;
  }
}

}  // namespace
