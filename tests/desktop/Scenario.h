#pragma once
// What a scenario of the desktop suite asks of its run, said beside the scenario itself.
//
// A declaration names its scenarios by a GoogleTest pattern and sits above them. It says what
// registers them in a run (the tiers they belong to, the one program they are for, a fault they
// are known to have under one desktop) and what they need of the desktop, known before any session
// starts:
//
//   SCENARIOS("DesktopTest.DoubleClickStartsTheChosenDurationAgain").Everyday();
//   SCENARIOS("Lockers/UnderAScreenLocker.*").Needs(Need::XDesktop);
//   SCENARIOS("AboveEverythingTest.TheClockComesOverAnUnmanaged*").NotUnder("xfwm4", "why");
//   TEST_F(DesktopTest, DoubleClickStartsTheChosenDurationAgain) { ... }
//
// A run skips a scenario whose desktop cannot give what it needs, saying why, before anything
// starts. Every pattern must name a scenario: the suite refuses to list or run otherwise.
//
// What only the live session can tell is a line at the top of the scenario's body, which skips it
// with the reason:
//
//   NEEDS(Need::Compositor, desktop.Session());
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "XSession.h"

namespace e2e {

// The two programs the suite runs, as --program names them.
inline constexpr const char* kLinux = "linux";
inline constexpr const char* kWindows = "windows";

// The runs a scenario is in besides the whole suite's: "everyday", what a user does every day (run
// under every desktop), and "packaged", what a package can get wrong (run against the programs
// unpacked from their packages).
enum class Tier { Everyday, Packaged };

// What the desktop must be for the scenario to apply.
enum class Need {
  Compositor,         // a compositing manager runs (a window's opacity shows in pixels)
  WaylandCompositor,  // the desktop is a Wayland compositor (native Wayland windows, output scales)
  XDesktop,           // an X server of the session's own, with an X window manager
};

class Scenarios {
 public:
  // The scenarios the GoogleTest pattern names ("*" any text, "?" one character; several
  // separated by ":").
  explicit Scenarios(std::string pattern);
  Scenarios& Everyday();
  Scenarios& Packaged();
  // For this program only ("linux" or "windows"); the reason stays beside the declaration.
  Scenarios& OnlyFor(const char* program);
  // Expected to fail for this program under this desktop until the cause is mended: the run
  // fails as soon as the scenario passes there, so that the mend is noticed.
  Scenarios& KnownFault(const char* program, const char* desktop, const char* cause);
  // Needs this of the desktop; skipped, with the reason, under one that cannot give it.
  Scenarios& Needs(Need need);
  // Cannot apply under this desktop, for the reason given: skipped there, saying so.
  Scenarios& NotUnder(const char* desktop, const char* why);

 private:
  std::size_t index_;
};

#define DORVANE_SCENARIOS_NAME(line) dorvane_scenarios_##line
#define DORVANE_SCENARIOS_AT(line) \
  [[maybe_unused]] static const ::e2e::Scenarios DORVANE_SCENARIOS_NAME(line)
#define SCENARIOS(pattern) DORVANE_SCENARIOS_AT(__LINE__) = ::e2e::Scenarios(pattern)

// Why the session cannot give what is needed; nothing when it can.
std::optional<std::string> Unmet(Need need, const XSession& session);

#define NEEDS(...)                                            \
  if (const auto dorvane_unmet = ::e2e::Unmet(__VA_ARGS__)) { \
    GTEST_SKIP() << *dorvane_unmet;                           \
  } else                                                      \
    static_cast<void>(0)

// One run of the suite: a program under a desktop, the whole suite or one tier of it.
struct Run {
  std::string program = kLinux;
  std::string desktop = "openbox";
  std::optional<Tier> tier;  // nothing: the whole suite
};

// The scenarios of the suite that a run takes, in the suite's order, with whether each is a known
// fault there. Throws when a declaration's pattern names no scenario.
struct Listed {
  std::string name;
  bool knownFault = false;
  std::optional<std::string> skipped;  // why the run's desktop cannot run it
};
std::vector<Listed> ScenariosOf(const Run& run);
// Every scenario of the suite, "Suite.Name" as GoogleTest names it.
std::vector<std::string> AllScenarios();

// Whether a GoogleTest filter ("POSITIVE-NEGATIVE", each a ":"-separated list of patterns)
// selects the scenario.
bool Selects(const std::string& filter, const std::string& name);

// Reads a tier's name ("everyday", "packaged"; "whole" for nothing).
std::optional<Tier> TierNamed(const std::string& name);

}  // namespace e2e
