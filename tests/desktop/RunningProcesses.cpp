/*
 * Each answer is read afresh from /proc, and nothing is kept between calls. GroupMembers picks
 * processes by their group, and GroupMember narrows those to one program by the file name of its
 * first argument. Arguments and EnvironmentOf split files of NUL-ended entries. A process that
 * ends meanwhile gives an empty list or nothing, not an error.
 */
#include "RunningProcesses.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace e2e {

std::vector<pid_t> GroupMembers(pid_t group) {
  std::vector<pid_t> members;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    FILE* file = std::fopen((entry.path() / "stat").c_str(), "r");
    if (!file) continue;
    char line[1024];
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    // The name in brackets may itself hold spaces and brackets, so the fields are read from the
    // last ")" on: "7 (a) b) S 1 7" gives state S, parent 1 and group 7.
    const char* afterName = read ? std::strrchr(line, ')') : nullptr;
    char state = 0;
    int parent = 0, processGroup = 0;
    if (afterName && std::sscanf(afterName, ") %c %d %d", &state, &parent, &processGroup) == 3 &&
        processGroup == group && state != 'Z' && state != 'X')
      members.push_back(std::atoi(entry.path().filename().c_str()));
  }
  return members;
}

std::vector<std::string> Arguments(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::vector<std::string> arguments;
  for (std::string argument; std::getline(in, argument, '\0');) arguments.push_back(argument);
  return arguments;
}

std::optional<std::string> EnvironmentOf(pid_t pid, const std::string& name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
  const std::string prefix = name + "=";
  // The "=" in the prefix keeps "HOME" from matching "HOMEDIR=/x". A variable set to nothing gives
  // an empty string, not nullopt.
  for (std::string entry; std::getline(in, entry, '\0');)
    if (entry.rfind(prefix, 0) == 0) return entry.substr(prefix.size());
  return std::nullopt;
}

std::optional<pid_t> GroupMember(pid_t group, const std::string& program) {
  for (pid_t pid : GroupMembers(group)) {
    const auto arguments = Arguments(pid);
    if (!arguments.empty() && std::filesystem::path(arguments[0]).filename() == program) return pid;
  }
  return std::nullopt;
}

}  // namespace e2e
