// The desktop suite's X session for scripts (the bench): Xvfb and a window manager, started and
// made ready as the scenarios have them. Prints the session's DISPLAY on a line of its own, then
// holds the session until it is ended (SIGTERM or SIGINT), when it stops all of it.
//   dorvane_x_session --wm=openbox|mutter|kwin|xfwm4 >display &
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <string>

#include "RunSettings.h"
#include "XSession.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--wm=", 0) != 0) {
      std::fprintf(stderr, "usage: dorvane_x_session --wm=openbox|mutter|kwin|xfwm4\n");
      return 2;
    }
    e2e::ThisRun().desktop = arg.substr(5);
  }
  try {
    e2e::XSession session;
    // Blocked only now: the session's programs inherit the mask, and are ended by SIGTERM.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    std::printf("%s\n", session.DisplayName().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&ending, &signal);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dorvane_x_session: %s\n", error.what());
    return 1;
  }
  return 0;
}
