// Where a form starts when forms of other copies of the program are on the screen: where it wants
// to be while that is free, else the nearest free slot in the same corner of its monitor.
#include <gtest/gtest.h>

#include <vector>

#include "FreePlace.h"

namespace {

// The primary, a shorter monitor to its right and one to its left.
const std::vector<ui::Rect> kMonitors = {
    {0, 0, 1920, 1080}, {1920, 0, 1280, 1024}, {-1280, 0, 1280, 1024}};

// A clock's size, and where it wants to be on each monitor.
constexpr int kWidth = 60, kHeight = 24;
ui::Rect At(int left, int top) {
  return {left, top, kWidth, kHeight};
}
const ui::Rect kCorner = At(1920 - kWidth, 1080 - kHeight);

// Every slot of a column of the primary, from the bottom up to this top.
std::vector<ui::Rect> Column(int left, int top = 0) {
  std::vector<ui::Rect> slots;
  for (int y = 1080 - kHeight; y >= top; y -= kHeight) slots.push_back(At(left, y));
  return slots;
}

template <class... Lists>
std::vector<ui::Rect> Joined(std::vector<ui::Rect> first, const Lists&... rest) {
  (first.insert(first.end(), rest.begin(), rest.end()), ...);
  return first;
}

TEST(FreePlace, TheWantedPlaceWhileFreeElseTheNearestFreeSlotInItsCorner) {
  struct Case {
    const char* what;
    ui::Rect wanted;
    std::vector<ui::Rect> taken;
    ui::Rect expected;
  } cases[] = {
      // Free: exactly where it wants to be.
      {"no other copy", kCorner, {}, kCorner},
      {"another copy elsewhere", kCorner, {At(500, 500)}, kCorner},
      {"another copy touching its left edge", kCorner, {At(1800, 1056)}, kCorner},
      {"another copy touching its top edge", kCorner, {At(1860, 1032)}, kCorner},
      // Taken: up its column, slot by slot.
      {"another copy in the corner", kCorner, {kCorner}, At(1860, 1032)},
      {"another copy a pixel up and left: the first slot up overlaps it too",
       kCorner,
       {At(1859, 1055)},
       At(1860, 1008)},
      {"two copies stacked up the corner", kCorner, {kCorner, At(1860, 1032)}, At(1860, 1008)},
      {"a gap left between two copies", kCorner, {kCorner, At(1860, 1008)}, At(1860, 1032)},
      {"a larger window of another copy over the corner",
       kCorner,
       {{1700, 900, 300, 300}},
       At(1860, 864)},
      // A full column: the next one towards the middle, from the bottom again.
      {"its column full", kCorner, Column(1860), At(1800, 1056)},
      {"its column and the next one's lowest slots full", kCorner,
       Joined(Column(1860), Column(1800, 1000)), At(1800, 984)},
      // In the upper-left corner, down and to the right.
      {"another copy in the top-left corner", At(0, 0), {At(0, 0)}, At(0, 24)},
      {"the top-left column full", At(0, 0), Column(0), At(60, 0)},
      // On the monitor that holds it: the shorter one's own corner and edges.
      {"another copy in the second monitor's corner",
       At(3140, 1000),
       {At(3140, 1000)},
       At(3140, 976)},
      {"wanted partly off the monitor: only slots wholly on it",
       At(1880, 1056),
       {At(1880, 1056)},
       At(1820, 1056)},
      // Nowhere free, or on no monitor: where it wants to be.
      {"the monitor covered", kCorner, {{0, 0, 1920, 1080}}, kCorner},
      {"on no monitor", At(5000, 5000), {At(5000, 5000)}, At(5000, 5000)},
  };
  for (const Case& c : cases) {
    const ui::Rect place = ui::FreePlace(c.wanted, c.taken, kMonitors);
    EXPECT_EQ(place.Left, c.expected.Left) << c.what;
    EXPECT_EQ(place.Top, c.expected.Top) << c.what;
    EXPECT_EQ(place.Width, kWidth) << c.what;
    EXPECT_EQ(place.Height, kHeight) << c.what;
  }
}

}  // namespace
