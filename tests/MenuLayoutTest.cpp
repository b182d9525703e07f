// The Linux program's menu as its toolkit draws it: separators as dividers under the entry before,
// the marks, and the menu's size from its entries'.
#include <gtest/gtest.h>

#include <vector>

#include "MenuLayout.h"

namespace {

ui::MenuRow Item(const char* caption, bool radio = false, bool checked = false,
                 bool enabled = true) {
  return {caption, false, enabled, checked, radio};
}
const ui::MenuRow kLine{"", true};

using ui::MenuMark;

TEST(MenuEntries, SeparatorsBecomeDividersAndTheRowsAreKept) {
  struct Case {
    const char* what;
    std::vector<ui::MenuRow> rows;
    std::vector<ui::MenuEntry> expected;
  } cases[] = {
      {"no rows", {}, {}},
      {"only separators", {kLine, kLine}, {}},
      {"a line between two",
       {Item("a"), kLine, Item("b")},
       {{0, MenuMark::None, false, true, true}, {2, MenuMark::None, false, true, false}}},
      {"lines at the top, doubled and at the end",
       {kLine, Item("a"), kLine, kLine, Item("b"), kLine},
       {{1, MenuMark::None, false, true, true}, {4, MenuMark::None, false, true, true}}},
      // A radio item shows its mark whether checked or not; any other checked row a tick.
      {"marks and a greyed row",
       {Item("title", false, false, false), Item("on", true, true), Item("off", true, false),
        Item("ticked", false, true)},
       {{0, MenuMark::None, false, false, false},
        {1, MenuMark::Radio, true, true, false},
        {2, MenuMark::Radio, false, true, false},
        {3, MenuMark::Tick, true, true, false}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::MenuEntries(c.rows), c.expected) << c.what;
}

TEST(MenuExtent, TheWidestEntryAndTheTallestForEveryRowInsideTheFrame) {
  const ui::MenuFrame frame{3, 4, 7, 3};
  const struct {
    const char* what;
    std::vector<ui::Extent> entries;
    ui::Extent expected;
  } cases[] = {
      {"no entries", {}, {0, 0}},
      {"one", {{100, 16}}, {113, 25}},
      // Every row is as tall as the tallest; the leading is between rows, not after the last.
      {"rows of two heights", {{100, 16}, {120, 18}, {90, 16}}, {133, 71}},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::MenuExtent(c.entries, frame), c.expected) << c.what;
  EXPECT_EQ(ui::MenuExtent({{100, 16}, {120, 18}}, {}), (ui::Extent{120, 36})) << "no frame";
}

}  // namespace
