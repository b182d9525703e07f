// When memory is given back: at the end of start-up and at the first wake-up after a menu or box
// closed, never while one is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GiveBack.h"

namespace {

// A script of what happens, one letter each: 'w' a wake-up, 'o' a menu or box opened, 'c' one
// closed; and the wake-ups (counted from 1) at which the memory is given back.
struct Script {
  const char* name;
  std::string events;
  std::vector<int> givenBackAt;
};

TEST(GiveBack, AtTheEndOfStartUpAndAtTheFirstWakeUpAfterTheLastBoxCloses) {
  const Script scripts[] = {
      {"start-up alone", "wwwwww", {3}},
      {"a menu closed during start-up, and start-up's end, each give back", "wocwww", {2, 3}},
      {"a menu opened and closed", "wwwwocww", {3, 5}},
      {"ticks under an open box give nothing back", "wwwwowwwcww", {3, 8}},
      {"a box opened from the menu's choice", "wwwwoocwwcw", {3, 7}},
      {"two boxes one after the other, then ticks", "wwwwocococwww", {3, 5}},
      {"start-up ends while a box is open: given back once it closes", "wowwwcww", {5}},
  };
  for (const Script& script : scripts) {
    ui::GiveBack giveBack;
    std::vector<int> givenBackAt;
    int wakeUp = 0;
    for (const char event : script.events) {
      if (event == 'o') giveBack.BoxOpened();
      if (event == 'c') giveBack.BoxClosed();
      if (event == 'w' && (++wakeUp, giveBack.WokeUp())) givenBackAt.push_back(wakeUp);
    }
    EXPECT_EQ(givenBackAt, script.givenBackAt) << script.name;
  }
}

}  // namespace
