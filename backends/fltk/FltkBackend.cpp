#include "FltkBackend.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "BackendEvents.h"
#include "BoxPlace.h"
#include "FirstShowTurn.h"
#include "FormWindow.h"
#include "ModalBox.h"
#include "ModalDialogs.h"
#include "ProgramPages.h"
#include "ScreenLayout.h"
#include "SysUtils.h"
#include "WindowManager.h"

extern char** environ;

namespace fltk_backend {

namespace {
// The application window owns the forms but is never shown: a handle and a style only.
struct ApplicationWindow {};
ApplicationWindow theApplicationWindow;

HWND HandleOf(const void* object) {
  return reinterpret_cast<HWND>(const_cast<void*>(object));
}
}  // namespace

FltkBackend::FltkBackend() {
  // The timers are armed as the window is described, before it is made: open the display and
  // load the font configuration now, so the first second shows the window's first text. No font
  // is opened: each one FLTK opens stays open (about 110 KiB), and the clock draws with its own
  // size of the face, not with the menu's.
  OpenDisplayOrExit();
  if (!FcInit()) std::fputs("Dorvane: no font configuration\n", stderr);
  Layout().Read();
  // Told of monitors that come, go, move or change resolution; these come only with a change.
  int errorBase = 0;
  if (XRRQueryExtension(fl_display, &randrEventBase_, &errorBase))
    XRRSelectInput(fl_display, RootWindow(fl_display, fl_screen),
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
  else
    randrEventBase_ = -1;
  // A change of Xft.dpi is noticed at the next wake-up: the clock ticks every second.
  if (!resources_.Start()) std::fputs("Dorvane: changes of Xft.dpi will not be followed\n", stderr);
  Fl::add_system_handler(FilterEvent, this);
}

FltkBackend::~FltkBackend() {
  if (timer_ >= 0) {
    Fl::remove_fd(timer_);
    close(timer_);
  }
}

int FltkBackend::ScreenWidth() {
  OpenDisplayOrExit();
  return Layout().ToUnits(Layout().Primary().width);
}

int FltkBackend::ScreenHeight() {
  OpenDisplayOrExit();
  return Layout().ToUnits(Layout().Primary().height);
}

std::vector<ui::Rect> FltkBackend::Monitors() {
  OpenDisplayOrExit();
  const ScreenLayout& layout = Layout();
  std::vector<ui::Rect> monitors;
  for (const ui::Rect& area : layout.MonitorAreas())
    monitors.push_back(layout.Units().ToUnits(area));
  return monitors;
}

namespace {
// The top-levels of the program's shown windows but one.
std::vector<::Window> OwnTopLevels(const Fl_Window* except) {
  std::vector<::Window> own;
  for (Fl_Window* shown = Fl::first_window(); shown; shown = Fl::next_window(shown))
    if (shown != except) own.push_back(TopLevelOf(fl_xid(shown)));
  return own;
}
}  // namespace

std::vector<ui::Rect> FltkBackend::OtherCopiesForms() {
  OpenDisplayOrExit();
  // Another copy's clock is an unmanaged window, its own top-level, named as ours are.
  const ScreenLayout& layout = Layout();
  std::vector<ui::Rect> forms;
  for (const TopLevel& window : StackOfRoot(OwnTopLevels(nullptr))) {
    const ui::StackedWindow& place = window.place;
    if (!place.Shown || place.Ours || !window.unmanaged || !OfClass(window.id, kFormClass))
      continue;
    forms.push_back(layout.Units().ToUnits({place.Left, place.Top, place.Width, place.Height}));
  }
  return forms;
}

void FltkBackend::ApartFromOtherCopies(const std::function<void()>& work) {
  OpenDisplayOrExit();
  // Copies of this user's take turns by a lock file of theirs, in their runtime folder (else a
  // file of their own in /tmp, never through a link): some X servers (Xwayland under KWin) let
  // other clients on while one holds the server. With no such file to be had, or once the wait
  // for a turn is over (ui::kTurnWaitMilliseconds), this one goes on.
  struct Turn {
    int fd = -1;
    Turn() {
      const std::string path = ui::TurnLockPath(std::getenv("XDG_RUNTIME_DIR"), getuid());
      fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
      for (int waited = 0; fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0; ++waited) {
        if (waited * 10 >= ui::kTurnWaitMilliseconds) {
          close(fd);
          fd = -1;
          return;
        }
        usleep(10000);
      }
    }
    ~Turn() {
      if (fd >= 0) close(fd);
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
  } turn;
  // With the server held, no other client's request is carried out: a copy on another machine
  // asks about the forms shown only once this one's form is mapped (an unmanaged window is mapped
  // at once, with no window manager to wait for).
  struct ServerHeld {
    ServerHeld() { XGrabServer(fl_display); }
    ~ServerHeld() {
      XSync(fl_display, False);
      XUngrabServer(fl_display);
      XFlush(fl_display);
    }
    ServerHeld(const ServerHeld&) = delete;
    ServerHeld& operator=(const ServerHeld&) = delete;
  } held;
  work();
}

std::string FltkBackend::ExecutablePath() {
  std::array<char, PATH_MAX> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return "Dorvane";
  return std::string(path.data(), static_cast<std::size_t>(length));
}

HWND FltkBackend::CreateApplicationWindow(const std::string&) {
  OpenDisplayOrExit();
  application_ = HandleOf(&theApplicationWindow);
  return application_;
}

void FltkBackend::SetApplicationTitle(HWND, const std::string&) {
  // Never shown: the forms carry their own captions.
}

FormWindow* FltkBackend::FormOf(HWND handle) const {
  for (FormWindow* form : forms_)
    if (HandleOf(form) == handle) return form;
  throw Exception("Invalid window handle");
}

FormWindow* FltkBackend::FormOfLabel(HWND label) const {
  const auto found = labels_.find(label);
  if (found == labels_.end()) throw Exception("Invalid window handle");
  return found->second;
}

HWND FltkBackend::CreateForm(ui::NativeEvents& events, const ui::FormLook& look) {
  OpenDisplayOrExit();
  auto* form = new FormWindow(events, look);
  // The name the desktop groups the program's windows under (WM_CLASS).
  form->xclass(kFormClass);
  forms_.insert(form);
  return HandleOf(form);
}

void FltkBackend::UpdateForm(HWND form, const ui::FormLook& look) {
  FormOf(form)->Apply(look);
}

void FltkBackend::ShowForm(HWND form) {
  FormWindow* window = FormOf(form);
  window->show();
  window->ApplyWindowManagerHints();
}

void FltkBackend::DestroyForm(HWND form) {
  FormWindow* window = FormOf(form);
  std::erase_if(labels_, [window](const auto& entry) { return entry.second == window; });
  forms_.erase(window);
  window->Detach();
}

HWND FltkBackend::CreateLabel(HWND form, const ui::LabelLook& look) {
  FormWindow* window = FormOf(form);
  auto* label = new LabelView(look);
  window->add(label);
  labels_[HandleOf(label)] = window;
  return HandleOf(label);
}

void FltkBackend::UpdateLabel(HWND label, const ui::LabelLook& look) {
  FormWindow* window = FormOfLabel(label);
  for (int i = 0; i < window->children(); ++i)
    if (HandleOf(window->child(i)) == label) static_cast<LabelView*>(window->child(i))->Apply(look);
}

void FltkBackend::RunMessageLoop() {
  quit_ = false;
  while (!quit_) {
    Fl::wait(1e20);
    // Start-up, or a menu or box, is over and what followed from it drawn: what it took, and
    // will not take again until the next, is given back. The heap's free pages (a box's faces and
    // widgets), and the program file's pages (those the tick runs come back by themselves).
    if (std::exchange(givingBack_, false)) {
      Fl::flush();
      ReleaseProgramPages();
      malloc_trim(0);
    }
  }
}

void FltkBackend::QuitMessageLoop() {
  quit_ = true;
}

std::optional<std::size_t> FltkBackend::TrackPopupMenu(const std::vector<ui::MenuRow>& rows, int x,
                                                       int y) {
  const BoxOpen open(*this);
  return PopupMenuAt(rows, x, y);
}

ui::BoxRules FltkBackend::RulesForABox() const {
  // FLTK's modal window blocks every other window of the program, or none (RunModal).
  std::vector<ui::FormInput> forms;
  for (const FormWindow* form : forms_) forms.push_back({HandleOf(form), true, form->StaysOnTop()});
  return ui::RulesForABox(forms);
}

bool FltkBackend::InputQuery(const std::string& title, const std::string& prompt,
                             std::string& value) {
  const BoxOpen open(*this);
  return QueryText(title, prompt, value, RulesForABox());
}

void FltkBackend::ShowMessageBox(const std::string& title, const std::string& text,
                                 ui::MessageKind kind) {
  const BoxOpen open(*this);
  MessageBox(title, text, kind, RulesForABox());
}

std::uint32_t FltkBackend::ExStyle(HWND window) {
  if (window == application_) return applicationExStyle_;
  for (FormWindow* form : forms_)
    if (HandleOf(form) == window) return form->OwnedByToolWindow() ? WS_EX_TOOLWINDOW : 0;
  return 0;
}

void FltkBackend::SetExStyle(HWND window, std::uint32_t exStyle) {
  // Of the styles only WS_EX_TOOLWINDOW means anything here: on the application window, which is
  // never mapped, it is kept for the layer; a form that has it (the layer's rule, ToolWindow.h)
  // asks the window manager to leave it out of the taskbar and the pager.
  if (window == application_) {
    applicationExStyle_ = exStyle;
    return;
  }
  FormOf(window)->SetOwnedByToolWindow((exStyle & WS_EX_TOOLWINDOW) != 0);
}

void FltkBackend::RaiseTopmost(HWND window) {
  FormWindow* form = FormOf(window);
  form->RewriteOpacityAfterMap();
  if (!form->MayBeCovered()) return;  // nothing to ask the server
  // The program's own windows, its menu and boxes, stay over it.
  form->KeepOnTop(OwnTopLevels(form));
}

bool FltkBackend::OpenDocument(const std::string& address) {
  // Children are reaped by the system: the browser is never waited for and leaves no zombie.
  static const bool reaping = [] {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    action.sa_flags = SA_NOCLDWAIT;
    return sigaction(SIGCHLD, &action, nullptr) == 0;
  }();
  if (!reaping) return false;
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return false;
  // xdg-open is a shell script that waits for its own children: give it the default SIGCHLD.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::string program = "xdg-open";
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // No xdg-open, or one that fails: the program says nothing, as it would without a browser.
  const bool started = posix_spawnp(&child, "xdg-open", nullptr, &attributes, argv, environ) == 0;
  posix_spawnattr_destroy(&attributes);
  return started;
}

ui::TimePoint FltkBackend::Now() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<ui::TimePoint>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

void FltkBackend::WakeAt(ui::TimePoint deadline) {
  if (timer_ < 0) {
    timer_ = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timer_ < 0) throw Exception("Not enough timers available");
    Fl::add_fd(timer_, FL_READ, OnWakeUp, this);
  }
  // An absolute time on the clock Now() reads; a zero time would disarm the timer instead.
  deadline = std::max<ui::TimePoint>(deadline, 1);
  itimerspec when{};
  when.it_value.tv_sec = static_cast<time_t>(deadline / 1000);
  when.it_value.tv_nsec = static_cast<long>(deadline % 1000) * 1'000'000;
  if (timerfd_settime(timer_, TFD_TIMER_ABSTIME, &when, nullptr) != 0)
    throw Exception("Not enough timers available");
}

int FltkBackend::FilterEvent(void* event, void* self) {
  auto* backend = static_cast<FltkBackend*>(self);
  const auto& xevent = *static_cast<const XEvent*>(event);
  if (backend->randrEventBase_ >= 0 &&
      (xevent.type == backend->randrEventBase_ + RRScreenChangeNotify ||
       xevent.type == backend->randrEventBase_ + RRNotify)) {
    // At once, before the window manager's answer to the change: a window manager that moves a
    // window left off every monitor to the edge of one would hide that it was lost. One change
    // comes as several events; those after the first find nothing new.
    backend->FollowLayout();
    return 0;  // FLTK updates its own idea of the screen's size too
  }
  if (IsStackingReport(xevent)) {
    if (MayCover(xevent))
      for (FormWindow* form : backend->forms_) form->StackingChanged();
    return 1;  // the root's own reports: nothing for FLTK
  }
  // A window manager confirms each raise with a synthetic ConfigureNotify, which FLTK would answer
  // with two round trips to the server; the forms deal with their own.
  if (xevent.type != ConfigureNotify) return 0;
  for (FormWindow* form : backend->forms_)
    if (form->HandleConfigure(xevent.xconfigure)) return 1;
  return 0;
}

void FltkBackend::FollowLayout() {
  const ScreenLayout before = Layout();
  if (!Layout().Refresh()) return;
  Fl::call_screen_init();  // FLTK's own list, which it keeps menus inside
  for (FormWindow* form : forms_) form->FollowLayout(before);
  ui::DisplayChanged();
}

void FltkBackend::OnWakeUp(int fd, void* self) {
  std::uint64_t expirations = 0;
  if (read(fd, &expirations, sizeof expirations) < 0 && errno == EAGAIN) return;
  auto* backend = static_cast<FltkBackend*>(self);
  if (backend->resources_.Changed()) backend->FollowLayout();
  ui::DispatchDueTimers();
  if (backend->giveBack_.WokeUp()) backend->givingBack_ = true;
}

}  // namespace fltk_backend

namespace {
fltk_backend::FltkBackend& TheBackend() {
  static fltk_backend::FltkBackend backend;
  return backend;
}
}  // namespace

ui::Backend& ui::CurrentBackend() {
  return TheBackend();
}
