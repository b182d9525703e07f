// Watches programs on an X display for the benchmark.
//
//   xwatch startup RUNS PROGRAM [ARG...]
//     Starts the program RUNS times; each time prints the milliseconds from the start to its
//     first viewable window (the watcher listens before the program starts), then stops it.
//   xwatch ticks SECONDS PID...
//     Listens for drawing (DAMAGE) in every window of each program's X client for SECONDS and
//     prints, per program, the ticks seen: drawing closer together than 100 ms is one tick.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;  // windows come and go while they are looked at
}

// Waits for the next event, at most until the deadline; false when the time is up.
bool NextEvent(Display* display, XEvent& event, double deadline) {
  while (!XPending(display)) {
    const double left = deadline - NowMs();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(std::ceil(left)));
  }
  XNextEvent(display, &event);
  return true;
}

bool IsProgramWindow(Display* display, Window window) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable) return false;
  if (a.width < 2 || a.height < 2) return false;
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint)) return false;  // a window manager's frame
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return true;
}

// A Windows program under Wine now and then outlives SIGTERM: it is killed after 10 s (others,
// kteatime among them, can take seconds to end on a busy machine).
void Stop(pid_t child) {
  kill(child, SIGTERM);
  int status;
  for (int waited = 0; waited < 100; ++waited) {
    if (waitpid(child, &status, WNOHANG) == child) return;
    usleep(100000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
}

int Startup(Display* display, int runs, char** argv) {
  const Window root = DefaultRootWindow(display);
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);  // listening, and nothing old in the queue
    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
      execvp(argv[0], argv);
      _exit(127);
    }
    double shown = -1;
    const double deadline = start + 30000;
    std::vector<Window> created;
    XEvent event;
    while (shown < 0 && NextEvent(display, event, deadline)) {
      if (event.type == CreateNotify) {
        // Hear about this window's own mapping, wherever it is reparented to.
        XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
        created.push_back(event.xcreatewindow.window);
      } else if (event.type == MapNotify) {
        // A client is viewable once both it and the frame around it are mapped, in either order.
        for (Window w : created)
          if (IsProgramWindow(display, w)) shown = NowMs() - start;
      }
    }
    XSelectInput(display, root, NoEventMask);
    Stop(child);
    if (shown < 0) {
      std::fprintf(stderr, "xwatch: %s showed no window\n", argv[0]);
      return 1;
    }
    times.push_back(shown);
    std::printf("run %d: %.1f ms\n", run + 1, shown);
    std::fflush(stdout);
    usleep(300000);  // let the server settle between runs
  }
  std::sort(times.begin(), times.end());
  std::printf("median %.1f\n", times[times.size() / 2]);
  return 0;
}

// The base of the X resource ids of the client that this process opened.
std::vector<XID> ClientBases(Display* display, pid_t pid) {
  XResClientIdSpec wanted{None, XRES_CLIENT_ID_PID_MASK};
  long count = 0;
  XResClientIdValue* values = nullptr;
  std::vector<XID> bases;
  if (XResQueryClientIds(display, 1, &wanted, &count, &values) != Success) return bases;
  for (long i = 0; i < count; ++i)
    if (XResGetClientPid(&values[i]) == pid) bases.push_back(values[i].spec.client);
  XResClientIdsDestroy(count, values);
  return bases;
}

void WindowsOf(Display* display, Window window, const std::vector<XID>& bases, XID mask,
               std::vector<Window>& found) {
  for (XID base : bases)
    if ((window & ~mask) == (base & ~mask)) {
      XWindowAttributes a;
      if (XGetWindowAttributes(display, window, &a) && a.map_state == IsViewable)
        found.push_back(window);
    }
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) WindowsOf(display, children[i], bases, mask, found);
  if (children) XFree(children);
}

int Ticks(Display* display, double seconds, int count, char** pids) {
  int damageEvent, damageError;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fputs("xwatch: the X server has no DAMAGE extension\n", stderr);
    return 1;
  }
  const XID mask = 0x1FFFFF;  // the client part of an id is above these bits (X.Org servers)
  std::map<Damage, int> owner;
  std::vector<std::vector<double>> draws(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::vector<Window> windows;
    WindowsOf(display, DefaultRootWindow(display), ClientBases(display, std::atoi(pids[i])), mask,
              windows);
    for (Window w : windows) owner[XDamageCreate(display, w, XDamageReportNonEmpty)] = i;
    if (windows.empty()) std::fprintf(stderr, "xwatch: no windows for pid %s\n", pids[i]);
  }
  XSync(display, False);
  // A new damage object reports the window's whole content once: not a tick.
  const double settled = NowMs() + 200;
  const double end = settled + seconds * 1000;
  XEvent event;
  while (NextEvent(display, event, end)) {
    if (event.type != damageEvent + XDamageNotify) continue;
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    XDamageSubtract(display, damage.damage, None, None);
    if (NowMs() < settled) continue;
    const auto found = owner.find(damage.damage);
    if (found == owner.end()) continue;
    // When the drawing reached the server, as near as the watcher can tell: the event's own
    // timestamp is the server's last input time, not the drawing's.
    draws[static_cast<std::size_t>(found->second)].push_back(NowMs());
  }
  for (int i = 0; i < count; ++i) {
    std::vector<double> ticks;
    for (double t : draws[static_cast<std::size_t>(i)])
      if (ticks.empty() || t - ticks.back() >= 100) ticks.push_back(t);
    std::printf("pid %s ticks %zu", pids[i], ticks.size());
    for (double t : ticks) std::printf(" %.1f", t);
    std::printf("\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: xwatch startup RUNS PROGRAM [ARG...] | xwatch ticks SECONDS PID...\n",
               stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("xwatch: cannot open the display\n", stderr);
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const std::string mode = argv[1];
  if (mode == "startup") return Startup(display, std::atoi(argv[2]), argv + 3);
  if (mode == "ticks") return Ticks(display, std::atof(argv[2]), argc - 3, argv + 3);
  std::fputs("xwatch: unknown mode\n", stderr);
  return 2;
}
