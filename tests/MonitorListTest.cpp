// The monitors the outputs show (ui::MonitorsShown): the primary first, inactive and empty outputs
// left out, a mirrored picture once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MonitorList.h"

namespace {

// Writes each rectangle as left,top widthxheight with a single space between them, so one string
// comparison checks number, order and geometry together; no monitors give "".
std::string Described(const std::vector<ui::Rect>& monitors) {
  std::string text;
  for (const ui::Rect& m : monitors)
    text += (text.empty() ? "" : " ") + std::to_string(m.Left) + "," + std::to_string(m.Top) + " " +
            std::to_string(m.Width) + "x" + std::to_string(m.Height);
  return text;
}

TEST(MonitorsShown, ThePrimaryFirstThenTheOthersInOrderEachPictureOnce) {
  const ui::Rect left{0, 0, 1920, 1080}, right{1920, 0, 1280, 1024}, below{0, 1080, 800, 600};
  const struct {
    const char* what;
    // After the rectangle come two flags, active and then primary. An output given as {left} alone
    // counts as active and not primary, which is why two such outputs keep their order.
    std::vector<ui::Output> outputs;
    // Two outputs are one picture only when place and size both agree: 1920x1080 and 1280x1024 at
    // the same corner 0,0 stay two monitors, while a second 0,0 1920x1080 is dropped.
    const char* monitors;
  } cases[] = {
      {"none", {}, ""},
      {"one", {{left}}, "0,0 1920x1080"},
      {"no primary: in order", {{left}, {right}}, "0,0 1920x1080 1920,0 1280x1024"},
      {"the primary last",
       {{left}, {below}, {right, true, true}},
       "1920,0 1280x1024 0,0 1920x1080 0,1080 800x600"},
      {"inactive", {{left, false}, {right}}, "1920,0 1280x1024"},
      {"an inactive primary", {{left}, {right, false, true}}, "0,0 1920x1080"},
      {"of no width", {{{0, 0, 0, 1080}}, {right}}, "1920,0 1280x1024"},
      {"of no height", {{{0, 0, 1920, 0}}, {right}}, "1920,0 1280x1024"},
      {"mirrored", {{left}, {left}, {right}}, "0,0 1920x1080 1920,0 1280x1024"},
      {"mirrored, the primary second",
       {{left}, {left, true, true}, {right}},
       "0,0 1920x1080 1920,0 1280x1024"},
      {"the same corner, another size",
       {{left}, {{0, 0, 1280, 1024}}},
       "0,0 1920x1080 0,0 1280x1024"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Described(ui::MonitorsShown(c.outputs)), c.monitors) << c.what;
}

}  // namespace
