/*
 * Starts a program with posix_spawnp and owns it until it is reaped. The constructor builds the
 * environment and the file actions, Poll collects the exit status without blocking, and Stop uses
 * Poll through WaitFor to see whether SIGTERM was enough before it sends SIGKILL. A pid_ of -1
 * means there is nothing to stop, and that is how a move hands over ownership.
 */
#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <stdexcept>
#include <thread>

#include "RunningProcesses.h"

extern char** environ;

namespace e2e {

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Looked at before the clock, so the condition is tried at least once, and once more after the
    // last sleep even if the limit passed meanwhile.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
}

Process Process::Group(const std::vector<std::string>& argv,
                       const std::vector<std::string>& extraEnv) {
  return Process(argv, extraEnv, -1, -1, true);
}

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                 int keepFd, int stderrFd, bool ownGroup) {
  // The extra variables replace inherited ones of the same name: with DISPLAY=:5 given, an
  // inherited DISPLAY=:0 is left out, so the name does not appear twice.
  std::vector<std::string> env(extraEnv);
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& extra : extraEnv)
      if (extra.substr(0, extra.find('=')) == name) replaced = true;
    if (!replaced) env.push_back(entry);
  }
  // These arrays point into the strings of argv and env, which must stay unchanged until the spawn
  // call returns.
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (stderrFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, stderrFd, 2);
  else
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  (void)keepFd;  // opened without close-on-exec by the caller
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (ownGroup) {
    // Group 0 makes the child the leader of a new group whose id is its own PID, so Stop can
    // signal the group as -pid_.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    group_ = true;
  }
  // The error comes back as the return value, not in errno.
  const int error = posix_spawnp(&pid_, args[0], &actions, &attributes, args.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  }
}

Process::Process(Process&& other) noexcept
    : pid_(other.pid_), group_(other.group_), status_(other.status_) {
  // Leaves the other object with nothing to stop; otherwise its destructor would end the process
  // that has just moved here.
  other.pid_ = -1;
}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    // The process held so far is ended first, as its PID is about to be overwritten.
    Stop();
    pid_ = other.pid_;
    group_ = other.group_;
    status_ = other.status_;
    other.pid_ = -1;
  }
  return *this;
}

Process::~Process() {
  Stop();
}

std::optional<int> Process::Poll() {
  // A process can be reaped only once, so the status is kept and later calls answer from it.
  if (status_ || pid_ < 0) return status_;
  int status = 0;
  // An end by signal is told as a shell does: SIGTERM, 15, gives 143.
  if (waitpid(pid_, &status, WNOHANG) == pid_)
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return status_;
}

namespace {
bool GroupRuns(pid_t group) {
  return !GroupMembers(group).empty();
}
}  // namespace

void Process::Stop() {
  if (pid_ < 0) return;
  const pid_t target = group_ ? -pid_ : pid_;
  // A group outlives its first process: the helpers a session bus started stay in it.
  const auto groupGone = [&] { return !group_ || !GroupRuns(pid_); };
  // When the first process has ended but others of its group still run, the group is signalled all
  // the same.
  if (Poll() && groupGone()) return;
  kill(target, SIGTERM);
  if (!WaitFor([&] { return Poll().has_value() && groupGone(); }, 5s)) {
    kill(target, SIGKILL);
    if (!Poll()) {
      int status = 0;
      // Blocks until the killed process is reaped; 137 is 128 + 9, for SIGKILL.
      waitpid(pid_, &status, 0);
      status_ = 137;
    }
  }
}

}  // namespace e2e
