// Where the desktop suite runs each scenario, as the declarations beside the scenarios say
// (desktop/Scenario.h): a run (a program under a desktop, the whole suite or one tier) takes a
// scenario, skips it saying why, takes it as a known fault, or leaves it out. Read here without
// any X session, over the desktops' table (desktop/Desktops.h) that the suite and CMake read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Desktops.h"
#include "Scenario.h"

namespace {
using e2e::Declarations;
using e2e::kLinux;
using e2e::kWindows;
using e2e::Need;
using e2e::Scenarios;
using e2e::Tier;

// A small suite's declarations, one of each kind and some that overlap, and its scenarios in the
// suite's order.
Declarations Declared() {
  Declarations d;
  Scenarios("Clock.Every*", d).Everyday();
  Scenarios("Clock.Packed", d).Packaged();
  Scenarios("Clock.Both", d).Everyday().Packaged();
  Scenarios("Linux.*:Clock.Linux?", d).OnlyFor(kLinux);
  Scenarios("Linux.Everyday", d).Everyday();
  Scenarios("Clock.Translucent", d).Everyday().Needs(Need::Compositor);
  Scenarios("Clock.OverNativeWayland", d).Needs(Need::WaylandCompositor);
  Scenarios("Clock.UnderALocker", d).Everyday().Needs(Need::XDesktop);
  Scenarios("Clock.OverAnUnmanagedWindow", d)
      .Everyday()
      .NotUnder("xfwm4", "nothing shows over it")
      .NotUnder("gnome-wayland", "its screen cannot be read");
  Scenarios("Clock.AboutBox", d).KnownFault(kWindows, "mutter", "drawn under the clock");
  return d;
}
const std::vector<std::string> kScenarios = {"Clock.Plain",
                                             "Clock.Everyday",
                                             "Clock.EverydayToo",
                                             "Clock.Packed",
                                             "Clock.Both",
                                             "Linux.Theme",
                                             "Linux.Everyday",
                                             "Clock.Linux1",
                                             "Clock.Linux12",
                                             "Clock.Translucent",
                                             "Clock.OverNativeWayland",
                                             "Clock.UnderALocker",
                                             "Clock.OverAnUnmanagedWindow",
                                             "Clock.AboutBox"};

// What the run does with the scenario: "runs", "known fault", "skipped: why" or "left out".
std::string Outcome(const e2e::Run& run, const std::string& scenario) {
  for (const e2e::Listed& listed : e2e::ScenariosOf(run, kScenarios, Declared())) {
    if (listed.name != scenario) continue;
    if (listed.skipped) return "skipped: " + *listed.skipped;
    return listed.knownFault ? "known fault" : "runs";
  }
  return "left out";
}

TEST(Scenarios, EachRunTakesWhatTheDeclarationsSay) {
  const std::optional<Tier> whole, everyday = Tier::Everyday, packaged = Tier::Packaged;
  struct Case {
    e2e::Run run;
    const char* scenario;
    std::string outcome;
  } cases[] = {
      // Tiers: the whole suite takes every scenario, a tier only those declared in it.
      {{kLinux, "openbox", whole}, "Clock.Plain", "runs"},
      {{kLinux, "openbox", everyday}, "Clock.Plain", "left out"},
      {{kLinux, "openbox", everyday}, "Clock.EverydayToo", "runs"},
      {{kLinux, "openbox", everyday}, "Clock.Packed", "left out"},
      {{kLinux, "openbox", packaged}, "Clock.Packed", "runs"},
      {{kLinux, "openbox", packaged}, "Clock.Everyday", "left out"},
      {{kWindows, "openbox", packaged}, "Clock.Both", "runs"},
      {{kLinux, "kwin", everyday}, "Clock.Both", "runs"},
      // The one program a scenario is for; "?" is one character.
      {{kLinux, "openbox", whole}, "Linux.Theme", "runs"},
      {{kWindows, "openbox", whole}, "Linux.Theme", "left out"},
      {{kWindows, "openbox", whole}, "Clock.Linux1", "left out"},
      {{kWindows, "openbox", whole}, "Clock.Linux12", "runs"},
      {{kLinux, "kwin", everyday}, "Linux.Everyday", "runs"},
      {{kWindows, "mutter", everyday}, "Linux.Everyday", "left out"},
      // Needs, as far as the desktop's row tells; whether a compositor runs is the session's.
      {{kLinux, "openbox", everyday},
       "Clock.Translucent",
       "skipped: needs a compositor: openbox composites nothing as it starts"},
      {{kLinux, "mutter", everyday}, "Clock.Translucent", "runs"},
      {{kLinux, "kwin-wayland", everyday}, "Clock.Translucent", "runs"},
      {{kWindows, "openbox", whole},
       "Clock.OverNativeWayland",
       "skipped: needs a Wayland compositor: openbox is an X window manager"},
      {{kLinux, "xfwm4", whole},
       "Clock.OverNativeWayland",
       "skipped: needs a Wayland compositor: xfwm4 is an X window manager"},
      {{kLinux, "gnome-wayland", whole}, "Clock.OverNativeWayland", "runs"},
      {{kLinux, "gnome-wayland", everyday},
       "Clock.UnderALocker",
       "skipped: needs an X desktop: gnome-wayland is a Wayland compositor, and X is its Xwayland"},
      {{kLinux, "kwin", everyday}, "Clock.UnderALocker", "runs"},
      // Desktops a scenario cannot apply under, each with its reason; the others run it.
      {{kLinux, "xfwm4", everyday},
       "Clock.OverAnUnmanagedWindow",
       "skipped: cannot apply under xfwm4: nothing shows over it"},
      {{kLinux, "gnome-wayland", everyday},
       "Clock.OverAnUnmanagedWindow",
       "skipped: cannot apply under gnome-wayland: its screen cannot be read"},
      {{kLinux, "kwin", everyday}, "Clock.OverAnUnmanagedWindow", "runs"},
      {{kLinux, "kwin-wayland", everyday}, "Clock.OverAnUnmanagedWindow", "runs"},
      // A known fault is one program's under one desktop, and in the tiers it is declared in.
      {{kWindows, "mutter", whole}, "Clock.AboutBox", "known fault"},
      {{kLinux, "mutter", whole}, "Clock.AboutBox", "runs"},
      {{kWindows, "openbox", whole}, "Clock.AboutBox", "runs"},
      {{kWindows, "mutter", everyday}, "Clock.AboutBox", "left out"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Outcome(c.run, c.scenario), c.outcome)
        << c.run.program << ":" << c.run.desktop << " " << c.scenario;
}

TEST(Scenarios, ARunListsItsScenariosInTheSuitesOrder) {
  std::vector<std::string> names;
  for (const e2e::Listed& listed :
       e2e::ScenariosOf({kLinux, "openbox", Tier::Everyday}, kScenarios, Declared()))
    names.push_back(listed.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Clock.Everyday", "Clock.EverydayToo", "Clock.Both",
                                             "Linux.Everyday", "Clock.Translucent",
                                             "Clock.UnderALocker", "Clock.OverAnUnmanagedWindow"}));
}

// The message of what the listing throws; empty when it lists.
std::string Refusal(const e2e::Run& run, const Declarations& declarations) {
  try {
    e2e::ScenariosOf(run, kScenarios, declarations);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(Scenarios, RefusesAPatternThatNamesNoScenarioAndARunOfNoDesktopOrProgram) {
  Declarations renamed = Declared();
  Scenarios("Clock.Plain:Clock.Renamed", renamed).Everyday();
  EXPECT_EQ(Refusal({}, renamed), "these scenario patterns name no scenario: 'Clock.Renamed'");
  EXPECT_EQ(Refusal({}, Declared()), "");
  EXPECT_EQ(Refusal({kLinux, "weston", std::nullopt}, {}),
            "the desktop is one of openbox, mutter, kwin, xfwm4, kwin-wayland, gnome-wayland, "
            "not weston");
  EXPECT_EQ(Refusal({"macos", "openbox", std::nullopt}, Declared()),
            "the program is linux or windows, not macos");
}

TEST(Scenarios, AFilterSelectsAsGoogleTestsDoes) {
  struct Case {
    const char* filter;
    const char* name;
    bool selected;
  } cases[] = {
      {"", "Clock.Plain", true},
      {"*", "Clock.Plain", true},
      {"Clock.*", "Linux.Theme", false},
      {"Clock.Linux?", "Clock.Linux12", false},
      {"Linux.*:Clock.P*", "Clock.Plain", true},
      {"*-Clock.*", "Clock.Plain", false},
      {"-Clock.Plain", "Clock.Packed", true},
      {"Clock.*-Clock.Plain:Clock.Packed", "Clock.Packed", false},
      {"Clock.*-Clock.Plain:Clock.Packed", "Clock.Both", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(e2e::Selects(c.filter, c.name), c.selected) << c.filter << " " << c.name;
}

// The desktops CMake registers runs under are the table's rows, every one (Desktops.cmake).
TEST(Desktops, CMakeReadsEveryRowOfTheTable) {
  std::vector<std::string> read;
  std::istringstream names(DORVANE_DESKTOPS_AS_CMAKE_READS);
  for (std::string name; names >> name;) read.push_back(name);
  std::vector<std::string> table;
  for (const e2e::DesktopKind& desktop : e2e::kDesktops) table.emplace_back(desktop.name);
  EXPECT_EQ(read, table);
}

std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// The suite's README shows its scenarios' own code, as it compiles: each line of its C++ blocks
// is a line of the suite's sources.
TEST(Readme, ShowsTheSuitesOwnCode) {
  const std::filesystem::path suite = DORVANE_DESKTOP_SUITE_DIR;
  std::set<std::string> sourceLines;
  for (const auto& entry : std::filesystem::directory_iterator(suite)) {
    const std::filesystem::path extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream source(entry.path());
    for (std::string line; std::getline(source, line);) sourceLines.insert(Trimmed(line));
  }
  std::ifstream readme(suite / "README.md");
  ASSERT_TRUE(readme) << suite / "README.md";
  int blocks = 0;
  bool inCode = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("```", 0) == 0) {
      inCode = line == "```cpp";
      blocks += inCode;
    } else if (inCode && !Trimmed(line).empty()) {
      EXPECT_TRUE(sourceLines.count(Trimmed(line))) << "not in the suite's sources: " << line;
    }
  }
  EXPECT_GT(blocks, 0) << "no C++ block in the README";
}

}  // namespace
