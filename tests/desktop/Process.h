#pragma once
// A program started for a test, stopped by its PID or with its process group at the latest when
// its Process goes; and WaitFor, which polls for what programs do.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

// Polls until the condition holds or the (generous) time is up; returns whether it held.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = 30s);

class Process {
 public:
  Process() = default;
  Process(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
          int keepFd = -1, int stderrFd = -1, bool ownGroup = false);
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  ~Process();

  // A process that starts others (a session bus beside a window manager, and the helpers the bus
  // starts on demand): they get its process group, and Stop ends everything left in the group.
  static Process Group(const std::vector<std::string>& argv,
                       const std::vector<std::string>& extraEnv);

  pid_t Pid() const { return pid_; }
  // The exit status once the process has ended; nothing while it runs.
  std::optional<int> Poll();
  // Stops the process (SIGTERM, then SIGKILL) and reaps it.
  void Stop();

 private:
  pid_t pid_ = -1;
  bool group_ = false;
  std::optional<int> status_;
};

}  // namespace e2e
