/*
 * Collects what scenarios declare about themselves and works out from it which of them a run
 * takes. Static Scenarios objects fill the shared list as the program starts, each chained call
 * changing the entry its object added. ScenariosOf then holds that list against GoogleTest's
 * registered names and the run's program, desktop and tier. It gives back the scenarios to list,
 * with known faults and reasons to skip marked. The same pattern matching serves declarations and
 * filters, so both read a pattern alike.
 */
#include "Scenario.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace e2e {
namespace {

// GoogleTest's own pattern rule: "*" any text, "?" one character, the rest itself.
bool Matches(const char* pattern, const char* name) {
  if (*pattern == '\0') return *name == '\0';
  // The star first stands for no text, then takes one character at a time and tries again. For
  // "*b" and "ab", "b" fails against "ab", the star takes the "a", and "b" then matches.
  if (*pattern == '*') return Matches(pattern + 1, name) || (*name && Matches(pattern, name + 1));
  if (*name == '\0') return false;
  return (*pattern == '?' || *pattern == *name) && Matches(pattern + 1, name + 1);
}

// A ":"-separated list of patterns, as a declaration and a filter write them.
std::vector<std::string> PatternList(const std::string& text) {
  std::vector<std::string> patterns;
  std::istringstream list(text);
  // Empty text gives no patterns at all, so an empty list names nothing.
  for (std::string pattern; std::getline(list, pattern, ':');) patterns.push_back(pattern);
  return patterns;
}

bool AnyNames(const std::vector<std::string>& patterns, const std::string& name) {
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](const std::string& p) { return Matches(p.c_str(), name.c_str()); });
}

}  // namespace

std::optional<std::string> UnmetUnder(Need need, const std::string& desktop) {
  const DesktopKind& kind = DesktopNamed(desktop);
  const bool wayland = kind.server == DisplayServer::Wayland;
  switch (need) {
    case Need::Compositor:
      // The table tells only what the desktop does as it starts; NEEDS asks the live session for
      // the rest.
      if (kind.composited) return std::nullopt;  // and whether one runs, from the session
      return "needs a compositor: " + desktop + " composites nothing as it starts";
    case Need::WaylandCompositor:
      if (wayland) return std::nullopt;
      return "needs a Wayland compositor: " + desktop + " is an X window manager";
    case Need::XDesktop:
      if (!wayland) return std::nullopt;
      return "needs an X desktop: " + desktop + " is a Wayland compositor, and X is its Xwayland";
  }
  throw std::logic_error("a need without a rule");
}

Declarations& SuiteDeclarations() {
  // Made at the first call, so declarations in any source file can add to it during static
  // initialisation, in whatever order the files come.
  static Declarations declarations;
  return declarations;
}

// The entry is kept as a list and an index, not as a reference: a later push_back may move the
// entries. Copies of this object still reach the same entry, but the list must outlive them and
// keep its order.
Scenarios::Scenarios(const std::string& pattern, Declarations& into)
    : into_(&into), index_(into.size()) {
  Declaration declaration;
  declaration.patterns = PatternList(pattern);
  into.push_back(std::move(declaration));
}

Scenarios& Scenarios::Everyday() {
  Declared().tiers.insert(Tier::Everyday);
  return *this;
}

Scenarios& Scenarios::Packaged() {
  Declared().tiers.insert(Tier::Packaged);
  return *this;
}

Scenarios& Scenarios::OnlyFor(KnownProgram program) {
  Declared().onlyFor = program.name;
  return *this;
}

Scenarios& Scenarios::KnownFault(KnownProgram program, KnownDesktop desktop, const char* cause) {
  Declared().faults.push_back({program.name, desktop.name, cause});
  return *this;
}

Scenarios& Scenarios::Needs(Need need) {
  Declared().needs.push_back(need);
  return *this;
}

Scenarios& Scenarios::NotUnder(KnownDesktop desktop, const char* why) {
  Declared().notUnder.emplace_back(desktop.name, why);
  return *this;
}

std::vector<std::string> AllScenarios() {
  std::vector<std::string> names;
  // Parameterised scenarios are registered by InitGoogleTest, so this must be called after it or
  // their names are absent.
  const testing::UnitTest& suite = *testing::UnitTest::GetInstance();
  for (int i = 0; i < suite.total_test_suite_count(); ++i) {
    const testing::TestSuite& tests = *suite.GetTestSuite(i);
    for (int j = 0; j < tests.total_test_count(); ++j)
      names.push_back(std::string(tests.name()) + "." + tests.GetTestInfo(j)->name());
  }
  return names;
}

std::vector<Listed> ScenariosOf(const Run& run) {
  return ScenariosOf(run, AllScenarios(), SuiteDeclarations());
}

std::vector<Listed> ScenariosOf(const Run& run, const std::vector<std::string>& names,
                                const Declarations& declarations) {
  if (run.program != kLinux && run.program != kWindows)
    throw std::runtime_error("the program is linux or windows, not " + run.program);
  DesktopNamed(run.desktop);  // throws for a desktop the table does not hold
  std::ostringstream unnamed;
  // Patterns are checked against every name, whatever the run's program or tier, and all that
  // match nothing are gathered so that one error reports them together.
  for (const Declaration& declaration : declarations)
    for (const std::string& pattern : declaration.patterns)
      if (std::none_of(names.begin(), names.end(),
                       [&](const std::string& n) { return Matches(pattern.c_str(), n.c_str()); }))
        unnamed << " '" << pattern << "'";
  if (!unnamed.str().empty())
    throw std::runtime_error("these scenario patterns name no scenario:" + unnamed.str());

  std::vector<Listed> listed;
  for (const std::string& name : names) {
    // Several declarations may name one scenario, and their effects add up. One matching tier is
    // enough to take it in, one OnlyFor for the other program is enough to leave it out, and the
    // first reason to skip is the one kept.
    bool inTier = !run.tier, forProgram = true, knownFault = false;
    std::optional<std::string> skipped;
    for (const Declaration& declaration : declarations) {
      if (!AnyNames(declaration.patterns, name)) continue;
      if (run.tier && declaration.tiers.count(*run.tier)) inTier = true;
      if (!declaration.onlyFor.empty() && declaration.onlyFor != run.program) forProgram = false;
      for (const Declaration::Fault& fault : declaration.faults)
        if (fault.program == run.program && fault.desktop == run.desktop) knownFault = true;
      for (const Need need : declaration.needs)
        if (!skipped) skipped = UnmetUnder(need, run.desktop);
      for (const auto& [desktop, why] : declaration.notUnder)
        if (!skipped && desktop == run.desktop)
          skipped = "cannot apply under " + desktop + ": " + why;
    }
    // A skipped scenario stays in the list so that the caller can say why; one outside the tier or
    // program is left out altogether.
    if (inTier && forProgram) listed.push_back({name, knownFault, skipped});
  }
  return listed;
}

bool Selects(const std::string& filter, const std::string& name) {
  // The first "-" parts the two lists: "A.*-A.b" selects "A.c" but not "A.b". With no "-",
  // substr(0, npos) takes the whole filter, and the negative part must be set empty by hand, since
  // npos + 1 wraps to 0 and would take the whole filter too. An empty positive part selects
  // everything, so "-*" selects nothing.
  const std::size_t dash = filter.find('-');
  const std::string positive = filter.substr(0, dash);
  const std::string negative = dash == std::string::npos ? "" : filter.substr(dash + 1);
  return (positive.empty() || AnyNames(PatternList(positive), name)) &&
         !AnyNames(PatternList(negative), name);
}

std::optional<Tier> TierNamed(const std::string& name) {
  if (name == "everyday") return Tier::Everyday;
  if (name == "packaged") return Tier::Packaged;
  // Nothing is a valid answer here, meaning no limit by tier; an unknown name throws instead, so a
  // misspelt tier cannot pass for the whole suite.
  if (name == "whole") return std::nullopt;
  throw std::runtime_error("a tier is everyday, packaged or whole, not " + name);
}

}  // namespace e2e
