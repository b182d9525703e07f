// The desktop suite's entry. --program=linux|windows and --wm=DESKTOP (a name of the desktops'
// table, Desktops.h) choose what a run works (by hand DORVANE_TEST_PROGRAM and
// DORVANE_TEST_WM do the same), --tier=everyday|packaged|whole which of its scenarios it takes (the
// whole suite by default), --program-file=PATH another file of that program than the one built
// here (or DORVANE_TEST_PROGRAM_FILE: a path with a space is easier to give there). They are read
// here alone, into the run's settings (RunSettings.h). A run takes only the scenarios declared for
// its program and tier (Scenario.h), within --gtest_filter.
//
// --list-scenarios prints those scenarios instead, one a line, a known fault of the run followed
// by " known-fault": ctest registers each run's scenarios from it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "RunSettings.h"
#include "Scenario.h"
#include "XSession.h"

namespace {

const char* Env(const char* name, const char* otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? value : otherwise;
}

// Keeps the whole screen at a scenario's first failure, as the session showed it then, and says
// where: what the scenario saw is then there to be read after the session has gone.
class ScreenAtFailure : public testing::EmptyTestEventListener {
  // The scenario's name is kept here: GoogleTest holds its own lock while it reports a result.
  void OnTestStart(const testing::TestInfo& test) override {
    scenario_ = std::string(test.test_suite_name()) + "." + test.name();
    kept_ = false;
  }
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed() || kept_) return;
    kept_ = true;
    e2e::XSession* session = e2e::XSession::Latest();
    if (!session) return;
    std::string name = e2e::ThisRun().program + "-" + e2e::ThisRun().desktop + "-" + scenario_ +
                       "-" + std::to_string(getpid()) + ".ppm";
    std::replace(name.begin(), name.end(), '/', '_');
    const std::filesystem::path path = std::filesystem::path(DORVANE_SCREENSHOTS) / name;
    try {
      std::filesystem::create_directories(path.parent_path());
      session->Capture()
          .Screen({0, 0, session->ScreenWidth(), session->ScreenHeight()})
          .SavePpm(path.string());
      std::cout << "The screen at the first failure: " << path.string() << "\n";
    } catch (const std::exception& e) {
      std::cout << "The screen at the first failure could not be kept: " << e.what() << "\n";
    }
  }
  std::string scenario_;
  bool kept_ = false;
};

// A filter that names these scenarios and no other.
std::string Naming(const std::vector<std::string>& scenarios) {
  std::string filter;
  for (const std::string& name : scenarios) filter += (filter.empty() ? "" : ":") + name;
  return filter;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  bool list = false;
  std::string tier = "whole";
  e2e::RunSettings& settings = e2e::ThisRun();
  settings.program = Env("DORVANE_TEST_PROGRAM", e2e::kLinux);
  settings.desktop = Env("DORVANE_TEST_WM", "openbox");
  settings.programFile = Env("DORVANE_TEST_PROGRAM_FILE", "");
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--program=", 0) == 0) settings.program = arg.substr(10);
    if (arg.rfind("--wm=", 0) == 0) settings.desktop = arg.substr(5);
    if (arg.rfind("--program-file=", 0) == 0) settings.programFile = arg.substr(15);
    if (arg.rfind("--tier=", 0) == 0) tier = arg.substr(7);
    if (arg == "--list-scenarios") list = true;
  }
  try {
    const e2e::Run run{settings.program, settings.desktop, e2e::TierNamed(tier)};
    const std::vector<e2e::Listed> taken = e2e::ScenariosOf(run);
    if (list) {
      for (const e2e::Listed& one : taken)
        std::cout << one.name << (one.knownFault ? " known-fault" : "") << "\n";
      return 0;
    }
    // What the run's desktop cannot run is skipped, saying why, before any session starts.
    const std::string filter = GTEST_FLAG_GET(filter);
    std::vector<std::string> runs, skips;
    for (const e2e::Listed& one : taken) {
      if (!e2e::Selects(filter, one.name)) continue;
      if (one.skipped) {
        std::cout << "[  SKIPPED ] " << one.name << ": " << *one.skipped << "\n";
        skips.push_back(one.name);
      } else {
        runs.push_back(one.name);
      }
    }
    if (runs.empty() && !skips.empty()) return 0;
    if (!runs.empty())
      GTEST_FLAG_SET(filter, Naming(runs));
    else
      GTEST_FLAG_SET(filter, "-*");  // the filter names none of the run's scenarios
  } catch (const std::exception& e) {
    std::cerr << "dorvane_desktop_tests: " << e.what() << "\n";
    return 2;
  }
  testing::UnitTest::GetInstance()->listeners().Append(new ScreenAtFailure);
  return RUN_ALL_TESTS();
}
