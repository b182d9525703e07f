#pragma once
// The processes running now, as /proc shows them.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The processes of the group that still run. One that has ended but is not yet reaped does not
// count: the helpers a session bus starts are handed to init, which reaps them when it will.
std::vector<pid_t> GroupMembers(pid_t group);

// A running process's arguments, from /proc.
std::vector<std::string> Arguments(pid_t pid);

// A running process's environment variable, from /proc, if it has it.
std::optional<std::string> EnvironmentOf(pid_t pid, const std::string& name);

// The group's running process of that program, if there is one.
std::optional<pid_t> GroupMember(pid_t group, const std::string& program);

}  // namespace e2e
