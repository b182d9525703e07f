#pragma once
// The clock's menu, row by row from the top, its lines counted: the title, a line, nine durations
// from 60 down to 5 minutes, the custom time, a line, then Help, About and Exit. The window's tests
// and the desktop suite count its rows the same way.
#include <cstddef>

namespace menu_rows {

constexpr int kTitleRow = 0, k45MinutesRow = 4, k30MinutesRow = 6, k5MinutesRow = 10,
              kCustomTimeRow = 11, kHelpRow = 13, kAboutRow = 14, kExitRow = 15;
constexpr std::size_t kRowCount = 16;

}  // namespace menu_rows
