#pragma once
// The Linux program's context menu as its toolkit draws it: a separator is no row of its own but
// a divider under the entry before it, and the menu is as wide as its widest entry and as tall as
// its entries, all of one height, with its frame around them. Its size is wanted before it opens,
// to place it (MenuPlacement.h). The Windows program's menu is the system's, which keeps every row.
#include <cstddef>
#include <vector>

#include "Backend.h"
#include "BoxLayout.h"

namespace ui {

enum class MenuMark { None, Radio, Tick };

struct MenuEntry {
  std::size_t Row = 0;  // of the rows given
  MenuMark Mark = MenuMark::None;
  bool Checked = false;  // the mark shown
  bool Enabled = true;
  bool DividerAfter = false;
  bool operator==(const MenuEntry&) const = default;
};

// The entries in the rows' order. A checked row that is no radio item shows a tick; a separator
// with no entry before it (at the top, or after another) draws nothing.
std::vector<MenuEntry> MenuEntries(const std::vector<MenuRow>& rows);

struct MenuFrame {
  int Edge = 0;                         // the frame's width at each side
  int Leading = 0;                      // between two entries
  int ExtraWidth = 0, ExtraHeight = 0;  // what the toolkit adds beyond the frame
};

// The menu's size from its entries' (each as the toolkit measures it): the widest, and the
// tallest with its leading for every entry, the last one's leading left out. No entries, no menu.
Extent MenuExtent(const std::vector<Extent>& entries, const MenuFrame& frame);

}  // namespace ui
