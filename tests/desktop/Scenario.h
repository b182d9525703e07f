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
//   NEEDS(Need::Compositor, session);
//
// The declarations are read without any session (ScenarioTest in the quick tier runs them); the
// desktops they name are those of Desktops.h, and a name it does not hold does not compile.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Desktops.h"

namespace e2e {

// The two programs the suite runs, as --program names them.
inline constexpr const char* kLinux = "linux";
inline constexpr const char* kWindows = "windows";

// Refuses to compile a program's name other than these two.
void ThisNamesNoProgramOfTheSuite();
struct KnownProgram {
  consteval KnownProgram(const char* program) : name(program) {  // NOLINT: from a literal
    if (std::string_view(program) != kLinux && std::string_view(program) != kWindows)
      ThisNamesNoProgramOfTheSuite();
  }
  const char* name;
};

// The runs a scenario is in besides the whole suite's: "everyday", what a user does every day (run
// under every desktop), and "packaged", what a package can get wrong (run against the programs
// unpacked from their packages).
enum class Tier { Everyday, Packaged };

// What the desktop must be for the scenario to apply.
enum class Need {
  Compositor,         // a compositing manager runs (a window's opacity shows in pixels): skipped
                      // where the desktop does not composite as it starts (Desktops.h), and
                      // where the session has none (NEEDS)
  WaylandCompositor,  // the desktop is a Wayland compositor (native Wayland windows, output scales)
  XDesktop,           // an X server of the session's own, with an X window manager
};

// One declaration, as SCENARIOS(…) and its calls make it.
struct Declaration {
  struct Fault {
    std::string program, desktop, cause;
  };
  std::vector<std::string> patterns;
  std::set<Tier> tiers;
  std::string onlyFor;  // empty: both programs
  std::vector<Fault> faults;
  std::vector<Need> needs;
  std::vector<std::pair<std::string, std::string>> notUnder;  // desktop, why
};
using Declarations = std::vector<Declaration>;
// The suite's own, which SCENARIOS(…) adds to.
Declarations& SuiteDeclarations();

class Scenarios {
 public:
  // The scenarios the GoogleTest pattern names ("*" any text, "?" one character; several
  // separated by ":"), declared among these declarations (the suite's by default).
  explicit Scenarios(const std::string& pattern, Declarations& into = SuiteDeclarations());
  Scenarios& Everyday();
  Scenarios& Packaged();
  // For this program only ("linux" or "windows"); the reason stays beside the declaration.
  Scenarios& OnlyFor(KnownProgram program);
  // Expected to fail for this program under this desktop until the cause is mended: the run
  // fails as soon as the scenario passes there, so that the mend is noticed.
  Scenarios& KnownFault(KnownProgram program, KnownDesktop desktop, const char* cause);
  // Needs this of the desktop; skipped, with the reason, under one that cannot give it.
  Scenarios& Needs(Need need);
  // Cannot apply under this desktop, for the reason given: skipped there, saying so.
  Scenarios& NotUnder(KnownDesktop desktop, const char* why);

 private:
  Declaration& Declared() { return (*into_)[index_]; }
  Declarations* into_;
  std::size_t index_;
};

#define DORVANE_SCENARIOS_NAME(line) dorvane_scenarios_##line
#define DORVANE_SCENARIOS_AT(line) \
  [[maybe_unused]] static const ::e2e::Scenarios DORVANE_SCENARIOS_NAME(line)
#define SCENARIOS(pattern) DORVANE_SCENARIOS_AT(__LINE__) = ::e2e::Scenarios(pattern)

// Why the desktop cannot give what is needed, as far as its row in Desktops.h tells; nothing when
// it can.
std::optional<std::string> UnmetUnder(Need need, const std::string& desktop);

// Why the session cannot give what is needed, read from the session itself (Needs.cpp); nothing
// when it can.
class XSession;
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

// The scenarios that a run takes, in the suite's order, with whether each is a known fault there
// or why it is skipped. Throws when a declaration's pattern names no scenario, and when the run
// names a program or a desktop that there is not.
struct Listed {
  std::string name;
  bool knownFault = false;
  std::optional<std::string> skipped;  // why the run's desktop cannot run it
  bool operator==(const Listed&) const = default;
};
std::vector<Listed> ScenariosOf(const Run& run, const std::vector<std::string>& scenarios,
                                const Declarations& declarations);
// The suite's: its scenarios (AllScenarios) by its declarations.
std::vector<Listed> ScenariosOf(const Run& run);
// Every scenario of the suite, "Suite.Name" as GoogleTest names it.
std::vector<std::string> AllScenarios();

// Whether a GoogleTest filter ("POSITIVE-NEGATIVE", each a ":"-separated list of patterns)
// selects the scenario.
bool Selects(const std::string& filter, const std::string& name);

// Reads a tier's name ("everyday", "packaged"; "whole" for nothing).
std::optional<Tier> TierNamed(const std::string& name);

}  // namespace e2e
