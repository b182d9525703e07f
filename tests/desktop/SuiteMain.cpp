// The desktop suite's entry. --program=linux|windows and --wm=openbox|mutter|kwin|xfwm4|
// kwin-wayland|gnome-wayland choose what a run works (by hand DORVANE_TEST_PROGRAM and
// DORVANE_TEST_WM do the same), --tier=everyday|packaged|whole which of its scenarios it takes (the
// whole suite by default), --program-file=PATH another file of that program than the one built
// here (or DORVANE_TEST_PROGRAM_FILE). A run takes only the scenarios declared for its program and
// tier (Scenario.h), within --gtest_filter.
//
// --list-scenarios prints those scenarios instead, one a line, a known fault of the run followed
// by " known-fault": ctest registers each run's scenarios from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "Scenario.h"

namespace {

const char* Env(const char* name, const char* otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? value : otherwise;
}

// The run's filter, narrowed to the scenarios the run takes.
std::string Narrowed(const std::string& filter, const std::vector<e2e::Listed>& taken) {
  std::set<std::string> takenNames;
  for (const e2e::Listed& one : taken) takenNames.insert(one.name);
  std::string left;
  for (const std::string& name : e2e::AllScenarios())
    if (!takenNames.count(name)) left += (left.empty() ? "" : ":") + name;
  if (left.empty()) return filter;
  return filter + (filter.find('-') == std::string::npos ? "-" : ":") + left;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  bool list = false;
  std::string tier = "whole";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--program=", 0) == 0) setenv("DORVANE_TEST_PROGRAM", arg.c_str() + 10, 1);
    if (arg.rfind("--wm=", 0) == 0) setenv("DORVANE_TEST_WM", arg.c_str() + 5, 1);
    if (arg.rfind("--program-file=", 0) == 0)
      setenv("DORVANE_TEST_PROGRAM_FILE", arg.c_str() + 15, 1);
    if (arg.rfind("--tier=", 0) == 0) tier = arg.substr(7);
    if (arg == "--list-scenarios") list = true;
  }
  try {
    const e2e::Run run{Env("DORVANE_TEST_PROGRAM", e2e::kLinux), Env("DORVANE_TEST_WM", "openbox"),
                       e2e::TierNamed(tier)};
    const std::vector<e2e::Listed> taken = e2e::ScenariosOf(run);
    if (list) {
      for (const e2e::Listed& one : taken)
        std::cout << one.name << (one.knownFault ? " known-fault" : "") << "\n";
      return 0;
    }
    GTEST_FLAG_SET(filter, Narrowed(GTEST_FLAG_GET(filter), taken));
  } catch (const std::exception& e) {
    std::cerr << "dorvane_desktop_tests: " << e.what() << "\n";
    return 2;
  }
  return RUN_ALL_TESTS();
}
