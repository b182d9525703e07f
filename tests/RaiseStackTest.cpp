// Which windows the Windows program's raise looks at (ui::RaiseStack), and what it asks the system
// for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RaiseStack.h"

namespace {

HWND H(int id) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(id));
}

// The stack in words, bottom to top: "1 p2 o3" (p: a peer, o: the window above, none of ours).
std::string Described(const std::vector<ui::RaiseStackWindow>& stack) {
  std::string text;
  for (const ui::RaiseStackWindow& shown : stack) {
    if (!text.empty()) text += ' ';
    if (shown.Peer) text += 'p';
    if (shown.Other) text += 'o';
    text += std::to_string(reinterpret_cast<std::uintptr_t>(shown.Window));
  }
  return text;
}

// What the case's system answers, and whether it was asked.
std::vector<HWND> order;
HWND above = nullptr;
bool askedOrder = false, askedAbove = false;

std::vector<HWND> Order() {
  askedOrder = true;
  return order;
}
HWND ShownAbove(HWND form) {
  askedAbove = true;
  EXPECT_EQ(form, H(1));
  return above;
}

// The form is 1; the system's order, top first, holds every window of the case.
TEST(RaiseStack, TheFormOursAndPeersAsStackedAndTheWindowRightAboveWhenOneIsOverTheForm) {
  const struct {
    const char* what;
    std::vector<HWND> peersAbove, ours, order;
    HWND above;
    const char* stack;
    bool asksOrder, asksAbove;
  } cases[] = {
      {"alone", {}, {}, {H(9), H(1)}, H(9), "1", false, false},
      {"a peer over it", {H(2)}, {}, {H(2), H(9), H(1)}, H(9), "1 o9 p2", false, true},
      {"two peers, top first", {H(3), H(2)}, {}, {H(3), H(2), H(1)}, H(2), "1 p2 p3", false, true},
      {"its menu over it", {}, {H(5)}, {H(5), H(9), H(1)}, H(9), "1 o9 5", true, true},
      {"its menu right over it", {}, {H(5)}, {H(9), H(5), H(1)}, H(5), "1 5", true, true},
      {"its box under it", {}, {H(5)}, {H(1), H(9), H(5)}, H(9), "5 1", true, false},
      {"a peer and a box",
       {H(2)},
       {H(5)},
       {H(5), H(8), H(2), H(9), H(1), H(7)},
       H(9),
       "1 o9 p2 5",
       true,
       true},
      {"nothing shown above", {H(2)}, {}, {H(2), H(1)}, nullptr, "1 p2", false, true},
      {"the form no top-level", {}, {H(5)}, {H(5), H(9)}, H(9), "5", true, false},
  };
  for (const auto& c : cases) {
    order = c.order;
    above = c.above;
    askedOrder = askedAbove = false;
    EXPECT_EQ(Described(ui::RaiseStack(H(1), c.peersAbove, c.ours, {Order, ShownAbove})), c.stack)
        << c.what;
    EXPECT_EQ(askedOrder, c.asksOrder) << c.what;
    EXPECT_EQ(askedAbove, c.asksAbove) << c.what;
  }
}

}  // namespace
