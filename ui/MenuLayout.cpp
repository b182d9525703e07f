/*
 * Folds separator rows into the entries before them, then sums measured entry sizes into the
 * menu's size.
 */
#include "MenuLayout.h"

#include <algorithm>

std::vector<ui::MenuEntry> ui::MenuEntries(const std::vector<MenuRow>& rows) {
  std::vector<MenuEntry> entries;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const MenuRow& r = rows[row];
    if (r.Separator) {
      if (!entries.empty()) entries.back().DividerAfter = true;
      continue;
    }
    // A radio item keeps its Radio mark even when unchecked; Checked carries the state.
    const MenuMark mark = r.RadioItem ? MenuMark::Radio
                          : r.Checked ? MenuMark::Tick
                                      : MenuMark::None;
    entries.push_back({row, mark, r.Checked, r.Enabled, false});
  }
  return entries;
}

ui::Extent ui::MenuExtent(const std::vector<Extent>& entries, const MenuFrame& frame) {
  if (entries.empty()) return {};
  int width = 0, rowHeight = 0;
  for (const Extent& entry : entries) {
    width = std::max(width, entry.Width);
    rowHeight = std::max(rowHeight, entry.Height + frame.Leading);
  }
  const int rowCount = static_cast<int>(entries.size());
  // Three entries 20 high with Leading 4 and Edge 2 give 3 * 24 - 4 + 4 = 72, plus ExtraHeight.
  return {width + 2 * frame.Edge + frame.ExtraWidth,
          rowCount * rowHeight - frame.Leading + 2 * frame.Edge + frame.ExtraHeight};
}
