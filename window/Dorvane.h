#pragma once
#include <functional>
#include <string>
#include <vector>

// Where the program tells its user what the command line asked for when it opens no window: the
// terminal on Linux, a message box on Windows. The entry of each program supplies it.
struct CommandLineAnswer {
  std::function<void(const std::string&)> Inform;  // --help, --version
  std::function<void(const std::string&)> Refuse;  // a command line that cannot be taken
};

// Reads the command line (arguments[0] is the program; none at all is a plain start), then runs
// the clock until its window closes; the value the process returns. Any failure is shown to the
// user in a message box first.
int RunDorvane(const std::vector<std::string>& arguments = {},
               const CommandLineAnswer& answer = {});
