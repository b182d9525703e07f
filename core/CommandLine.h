#pragma once
// What the words after the program's name ask for: a plain start, a start with a number of
// minutes, the usage or version text, or a refusal naming the word that could not be taken.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LaunchRequest {
  enum class Kind { Run, Usage, Version, Refused };
  Kind What = Kind::Run;
  std::optional<std::int32_t> Minutes;  // Run: start counting these minutes at once
  std::string Text;                     // Usage, Version, Refused: what to tell the user
  int ExitStatus = 0;                   // when the program ends without a window
};

// The file name the program was started by, for its usage text: "/usr/bin/dorvane" gives
// "dorvane", "C:\\Tools\\Dorvane.exe" gives "Dorvane.exe"; "dorvane" when there is none.
std::string ProgramName(std::string_view argument0);

std::string UsageText(std::string_view programName);

// arguments[0] is the program as started; the rest are read left to right. --help and --version
// answer at once; a number of minutes follows the custom entry's rules (hexadecimal included);
// an unknown option, a word that is not a number or a second number is refused with exit status 2.
LaunchRequest ReadCommandLine(const std::vector<std::string>& arguments,
                              std::string_view versionText);
