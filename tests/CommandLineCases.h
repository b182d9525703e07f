#pragma once
// The program started with words after its name: one table of cases for the window's tests on the
// fake desktop and for the desktop suite's, which runs it against each program as built and as
// packaged.
#include <string>
#include <vector>

#include "MenuRows.h"

namespace cases {

struct StartCase {
  std::string word;
  int markedRow;              // the menu's row with the mark, from 0 for its title, lines counted
  std::string customCaption;  // the custom row's caption
  std::string firstTick;      // the label after the first second
  bool warns;  // "You should input a >0Countdown minutes!" first; then it counts the overrun
};

using namespace menu_rows;

inline const std::vector<StartCase> kStartCases = {
    {"25", kCustomTimeRow, "Custom time (25)", "24:59", false},
    {"$1E", k30MinutesRow, "Custom time", "29:59", false},
    {"5", k5MinutesRow, "Custom time", "4:59", false},
    {"0", kCustomTimeRow, "Custom time (0)", "0:1", true},
    {"-5", kCustomTimeRow, "Custom time (-5)", "5:1", true},
};

// Words the program answers and ends on, without a clock: on a terminal (Linux) or in a message
// box (Windows). "{name}" is the program file's name.
struct AnswerCase {
  std::vector<std::string> words;
  int status;
  std::string firstLine;  // on standard output with status 0, on standard error otherwise
};

inline const std::vector<AnswerCase> kAnswerCases = {
    {{"--help"}, 0, "Usage: {name} [MINUTES]"},
    {{"--version"}, 0, "Dorvane 1.3"},
    {{"--bogus"}, 2, "{name}: unknown option '--bogus'"},
    {{"abc"}, 2, "{name}: not a number of minutes: 'abc'"},
    {{"25", "30"}, 2, "{name}: only one number of minutes, not also '30'"},
};
// A refusal goes on with the usage.
inline const std::string kUsageAfterRefusal = "Usage: {name} [MINUTES]";

// The text with "{name}" replaced.
inline std::string Named(std::string text, const std::string& name) {
  const std::string mark = "{name}";
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + name.size()))
    text.replace(at, mark.size(), name);
  return text;
}

}  // namespace cases
