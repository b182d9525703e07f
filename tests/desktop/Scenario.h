#pragma once
// What a scenario of the desktop suite asks of its run, said beside the scenario itself.
//
// Before it runs (what registers it in a run): the tiers it belongs to, the one program it is for,
// a fault it is known to have under one desktop. A declaration names its scenarios by a GoogleTest
// pattern and sits above them:
//
//   SCENARIOS("DesktopTest.DoubleClickStartsTheChosenDurationAgain").Everyday();
//   TEST_F(DesktopTest, DoubleClickStartsTheChosenDurationAgain) { ... }
//
// Every pattern must name a scenario: the suite refuses to list or run otherwise.
//
// While it runs (what only the live session can tell): what it needs of the desktop, as a line at
// the top of its body that skips it with the reason where the desktop cannot give it:
//
//   NEEDS(Need::Compositor, desktop.Session());
//   NOT_UNDER("xfwm4", "xfwm4 unmaps its composited output while ...");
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

 private:
  std::size_t index_;
};

#define DORVANE_SCENARIOS_NAME(line) dorvane_scenarios_##line
#define DORVANE_SCENARIOS_AT(line) \
  [[maybe_unused]] static const ::e2e::Scenarios DORVANE_SCENARIOS_NAME(line)
#define SCENARIOS(pattern) DORVANE_SCENARIOS_AT(__LINE__) = ::e2e::Scenarios(pattern)

// What the desktop must be for the scenario to apply.
enum class Need {
  Compositor,         // a compositing manager runs (a window's opacity shows in pixels)
  WaylandCompositor,  // the desktop is a Wayland compositor (native Wayland windows, output scales)
  XDesktop,           // an X server of the session's own, with an X window manager
};

// Why the run's desktop cannot give what is needed; nothing when it can. A compositor is read
// from the session; the rest from the run's desktop, before any session starts.
std::optional<std::string> Unmet(Need need, const XSession* session = nullptr);
inline std::optional<std::string> Unmet(Need need, const XSession& session) {
  return Unmet(need, &session);
}

#define NEEDS(...)                                            \
  if (const auto dorvane_unmet = ::e2e::Unmet(__VA_ARGS__)) { \
    GTEST_SKIP() << *dorvane_unmet;                           \
  } else                                                      \
    static_cast<void>(0)

// Skips the scenario under the named desktop, where it cannot apply for the reason given.
#define NOT_UNDER(desktop, why)                                          \
  if (::e2e::XSession::DesktopOfThisRun() == (desktop)) {                \
    GTEST_SKIP() << "cannot apply under " << (desktop) << ": " << (why); \
  } else                                                                 \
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
};
std::vector<Listed> ScenariosOf(const Run& run);
// Every scenario of the suite, "Suite.Name" as GoogleTest names it.
std::vector<std::string> AllScenarios();

// Reads a tier's name ("everyday", "packaged"; "whole" for nothing).
std::optional<Tier> TierNamed(const std::string& name);

}  // namespace e2e
