/*
 * Checks ReadCommandLine and ProgramName on literal words, without starting a process. A table of
 * cases runs through one loop that compares each field of the result, and a second test covers the
 * program's name in its various forms. The version text is passed in, so the expected first line
 * depends only on this test.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Kind = LaunchRequest::Kind;

struct LaunchCase {
  // Kept apart from the program's name, which the loop puts in front of them.
  std::vector<std::string> words;  // after the program's name
  Kind what;
  std::optional<std::int32_t> minutes;
  std::string firstLine;  // of the text told to the user; "" for none
  int exitStatus;
};

// The cases with two words pin the order of reading: "25 --help" gives the usage text, while "abc
// --help" is refused because the bad word comes first. "--" has no special meaning and is refused
// as an unknown option.
TEST(ReadCommandLine, ReadsEachCaseAsTheUserMeantItOrRefusesIt) {
  const std::vector<LaunchCase> cases = {
      {{}, Kind::Run, std::nullopt, "", 0},
      {{"25"}, Kind::Run, 25, "", 0},
      {{"$1E"}, Kind::Run, 30, "", 0},
      {{"0x1e"}, Kind::Run, 30, "", 0},
      {{"0"}, Kind::Run, 0, "", 0},
      {{"-5"}, Kind::Run, -5, "", 0},
      {{" 7"}, Kind::Run, 7, "", 0},
      {{"--help"}, Kind::Usage, std::nullopt, "Usage: dorvane [MINUTES]", 0},
      {{"25", "--help"}, Kind::Usage, std::nullopt, "Usage: dorvane [MINUTES]", 0},
      {{"--version"}, Kind::Version, std::nullopt, "Dorvane 1.3", 0},
      {{"--bogus"}, Kind::Refused, std::nullopt, "dorvane: unknown option '--bogus'", 2},
      {{"-h"}, Kind::Refused, std::nullopt, "dorvane: unknown option '-h'", 2},
      {{"--"}, Kind::Refused, std::nullopt, "dorvane: unknown option '--'", 2},
      {{"abc"}, Kind::Refused, std::nullopt, "dorvane: not a number of minutes: 'abc'", 2},
      {{""}, Kind::Refused, std::nullopt, "dorvane: not a number of minutes: ''", 2},
      {{"2.5"}, Kind::Refused, std::nullopt, "dorvane: not a number of minutes: '2.5'", 2},
      {{"99999999999"},
       Kind::Refused,
       std::nullopt,
       "dorvane: not a number of minutes: '99999999999'",
       2},
      {{"25", "30"},
       Kind::Refused,
       std::nullopt,
       "dorvane: only one number of minutes, not also '30'",
       2},
      {{"abc", "--help"},
       Kind::Refused,
       std::nullopt,
       "dorvane: not a number of minutes: 'abc'",
       2},
  };
  for (const LaunchCase& c : cases) {
    // ReadCommandLine skips element 0, so without this entry the first word of each case would be
    // taken for the program's name.
    std::vector<std::string> arguments = {"/usr/bin/dorvane"};
    arguments.insert(arguments.end(), c.words.begin(), c.words.end());
    const LaunchRequest request = ReadCommandLine(arguments, "Dorvane 1.3");
    const std::string shown = testing::PrintToString(c.words);
    EXPECT_EQ(request.What, c.what) << shown;
    EXPECT_EQ(request.Minutes, c.minutes) << shown;
    // An empty text has no line break; find then gives npos and substr returns the whole empty
    // string, which matches "".
    EXPECT_EQ(request.Text.substr(0, request.Text.find('\n')), c.firstLine) << shown;
    EXPECT_EQ(request.ExitStatus, c.exitStatus) << shown;
    if (c.what == Kind::Refused) {
      // After the line with the reason, the rest of a refusal must be the complete usage text
      // under the same name.
      EXPECT_EQ(request.Text.substr(request.Text.find('\n') + 1), UsageText("dorvane")) << shown;
    }
  }
}

TEST(ReadCommandLine, NamesTheProgramAsItWasStarted) {
  EXPECT_EQ(ProgramName("/usr/bin/dorvane"), "dorvane");
  EXPECT_EQ(ProgramName("C:\\Tools\\Dorvane.exe"), "Dorvane.exe");
  EXPECT_EQ(ProgramName("Dorvane"), "Dorvane");
  EXPECT_EQ(ProgramName(""), "dorvane");
  // "x" is a hexadecimal prefix without digits, so ReadMinutes gives nothing; as it does not start
  // with "-", it is refused as a number and not as an option.
  const LaunchRequest refused = ReadCommandLine({"C:\\Tools\\Dorvane.exe", "x"}, "Dorvane 1.3");
  EXPECT_TRUE(
      refused.Text.starts_with("Dorvane.exe: not a number of minutes: 'x'\n"
                               "Usage: Dorvane.exe [MINUTES]\n"))
      << refused.Text;
  // No program name at all: a plain start.
  EXPECT_EQ(ReadCommandLine({}, "Dorvane 1.3").What, Kind::Run);
}
}  // namespace
