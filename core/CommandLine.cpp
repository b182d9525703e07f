/*
 * Turns the words the program was started with into one LaunchRequest and builds the usage text
 * that help and refusals share. ReadCommandLine takes the name for its messages from ProgramName,
 * passes words that are not known options to ReadMinutes, and returns at the first word that
 * settles the outcome. Nothing is printed here; the caller acts on the kind, text and exit status.
 */
#include "CommandLine.h"

#include "DurationChoices.h"

std::string ProgramName(std::string_view argument0) {
  const auto slash = argument0.find_last_of("/\\");
  // A path that ends in a separator is left empty by this, so "/usr/bin/" gets the fallback name
  // too.
  if (slash != std::string_view::npos) argument0.remove_prefix(slash + 1);
  return argument0.empty() ? std::string("dorvane") : std::string(argument0);
}

std::string UsageText(std::string_view programName) {
  const std::string name(programName);
  return "Usage: " + name + " [MINUTES]\n" +
         "Shows a countdown clock that floats above the other windows. With MINUTES it\n"
         "counts that many minutes down at once; hexadecimal works too ($1E, 0x1E, x1E).\n"
         "\n"
         "  --help     show this text and exit\n"
         "  --version  show the version and exit\n";
}

LaunchRequest ReadCommandLine(const std::vector<std::string>& arguments,
                              std::string_view versionText) {
  const std::string name = ProgramName(arguments.empty() ? "" : arguments.front());
  const auto refuse = [&](const std::string& why) {
    return LaunchRequest{LaunchRequest::Kind::Refused, std::nullopt,
                         name + ": " + why + "\n" + UsageText(name), 2};
  };
  LaunchRequest request;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--help") return {LaunchRequest::Kind::Usage, std::nullopt, UsageText(name), 0};
    if (word == "--version") {
      return {LaunchRequest::Kind::Version, std::nullopt, std::string(versionText) + "\n", 0};
    }
    const std::optional<std::int32_t> minutes = ReadMinutes(word);
    // "-5" is a number of minutes (it earns the warning), "-x" an option.
    if (!minutes && word.starts_with('-')) return refuse("unknown option '" + word + "'");
    if (!minutes) return refuse("not a number of minutes: '" + word + "'");
    if (request.Minutes) return refuse("only one number of minutes, not also '" + word + "'");
    // Storing the number does not end the loop, so in "25 --help" the later word still wins and
    // the request carries no minutes.
    request.Minutes = minutes;
  }
  return request;
}
