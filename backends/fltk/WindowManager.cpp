#include "WindowManager.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "Faces.h"
#include "InputMethod.h"

namespace fltk_backend {

namespace {
// The atoms FLTK asks for as it opens the display, each with a round trip of its own (as seen in
// its traffic: 38 of them, 2 ms of the clock's start-up on an idle X server), and the program's
// own: asked for together, in one round trip, they are in Xlib's cache when each is asked for
// again. A name not in the list still works, at the cost of its own round trip.
void AskAtomsAtOnce(Display* display) {
  static const char* const kNames[] = {
      // FLTK's, in its order
      "WM_DELETE_WINDOW", "WM_PROTOCOLS", "_MOTIF_WM_HINTS", "TARGETS", "CLIPBOARD", "TIMESTAMP",
      "PRIMARY_TIMESTAMP", "CLIPBOARD_TIMESTAMP", "XdndAware", "XdndSelection", "XdndEnter",
      "XdndTypeList", "XdndPosition", "XdndLeave", "XdndDrop", "XdndStatus", "XdndActionCopy",
      "XdndFinished", "text/uri-list", "text/plain;charset=UTF-8", "text/plain;charset=utf-8",
      "text/plain", "TEXT", "COMPOUND_TEXT", "UTF8_STRING", "image/bmp", "image/png", "INCR",
      "_NET_WM_PID", "_NET_WM_NAME", "_NET_WM_ICON_NAME", "_NET_SUPPORTING_WM_CHECK",
      "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_FULLSCREEN_MONITORS", "_NET_WORKAREA",
      "_NET_WM_ICON", "_NET_ACTIVE_WINDOW",
      // Xlib's, as the first window is described
      "WM_LOCALE_NAME",
      // the program's own (below)
      "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
      "_NET_WM_WINDOW_OPACITY", "_NET_RESTACK_WINDOW"};
  constexpr int kCount = static_cast<int>(std::size(kNames));
  Atom atoms[kCount];
  // Only a cache: should the server refuse, each is asked for again where it is used.
  XInternAtoms(display, const_cast<char**>(kNames), kCount, False, atoms);
}
}  // namespace

void OpenDisplayOrExit() {
  if (fl_display) return;
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) {
    std::fputs("Dorvane: no X display to show the clock on (DISPLAY is not set)\n", stderr);
    std::exit(1);
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "Dorvane: cannot open the X display \"%s\"\n", name);
    std::exit(1);
  }
  AskAtomsAtOnce(display);
  OpenDisplayWithoutInputMethod(display);
  KeepNoClosedFaces();  // before FLTK opens its first face
  // FLTK watches the root window's properties for work-area changes that this program never
  // asks about; the window manager rewrites its stacking list there at every raise, which would
  // wake the program for nothing. What the program does want from the root is the report of
  // every window mapped, moved or restacked: the only ways the clock can become covered.
  XSelectInput(fl_display, RootWindow(fl_display, fl_screen), SubstructureNotifyMask);
}

namespace {
Atom Intern(const char* name) {
  return XInternAtom(fl_display, name, False);
}

// A request to the window manager, as EWMH asks of clients once a window is mapped.
void SendState(::Window window, bool add, Atom property) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = Intern("_NET_WM_STATE");
  event.xclient.format = 32;
  event.xclient.data.l[0] = add ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
  event.xclient.data.l[1] = static_cast<long>(property);
  event.xclient.data.l[3] = 1;  // from a normal application
  XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}
}  // namespace

void ApplyState(::Window window, const WindowManagerState& state) {
  SendState(window, state.above, Intern("_NET_WM_STATE_ABOVE"));
  SendState(window, state.skipTaskbar, Intern("_NET_WM_STATE_SKIP_TASKBAR"));
  SendState(window, state.skipPager, Intern("_NET_WM_STATE_SKIP_PAGER"));
}

void ApplyOpacity(::Window window, std::optional<std::uint32_t> opacity) {
  const Atom property = Intern("_NET_WM_WINDOW_OPACITY");
  if (!opacity) {
    XDeleteProperty(fl_display, window, property);
    return;
  }
  const unsigned long value = *opacity;  // Xlib's format 32 is a long
  XChangeProperty(fl_display, window, property, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&value), 1);
}

void Raise(::Window window) {
  XRaiseWindow(fl_display, window);
  // mutter leaves a raise by a window without the focus undone (its focus-stealing prevention);
  // a restack asked as a pager does is honoured, and takes no focus.
  static const Atom restack = Intern("_NET_RESTACK_WINDOW");
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = restack;
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;      // from a pager
  event.xclient.data.l[1] = 0;      // above every other window
  event.xclient.data.l[2] = Above;  // the stack mode
  XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

namespace {
::Window Root() {
  return RootWindow(fl_display, fl_screen);
}

std::vector<::Window> Children(::Window window, ::Window* parent) {
  ::Window root = 0, up = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(fl_display, window, &root, &up, &children, &count)) return {};
  std::vector<::Window> list(children, children + count);  // bottom to top
  if (children) XFree(children);
  if (parent) *parent = up;
  return list;
}

// A window can go away between the listing and the question about it: that one is left out.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

std::optional<TopLevel> TopLevelNamed(::Window window) {
  XWindowAttributes attributes{};
  const auto previous = XSetErrorHandler(IgnoreError);
  const Status known = XGetWindowAttributes(fl_display, window, &attributes);
  XSetErrorHandler(previous);
  if (!known) return std::nullopt;
  const int border = attributes.border_width;
  TopLevel topLevel;
  topLevel.id = window;
  topLevel.place.Left = attributes.x;
  topLevel.place.Top = attributes.y;
  topLevel.place.Width = attributes.width + 2 * border;
  topLevel.place.Height = attributes.height + 2 * border;
  topLevel.place.Shown = attributes.map_state == IsViewable && attributes.c_class == InputOutput;
  topLevel.unmanaged = attributes.override_redirect != 0;
  topLevel.place.Unmanaged = topLevel.unmanaged;
  return topLevel;
}
}  // namespace

::Window TopLevelOf(::Window window) {
  ::Window topLevel = window, parent = 0;
  for (;;) {
    Children(topLevel, &parent);
    if (!parent || parent == Root()) return topLevel;
    topLevel = parent;
  }
}

std::vector<TopLevel> StackOfRoot(const std::vector<::Window>& ownTopLevels) {
  std::vector<TopLevel> stack;
  for (const ::Window child : Children(Root(), nullptr)) {
    std::optional<TopLevel> topLevel = TopLevelNamed(child);
    if (!topLevel) continue;
    topLevel->place.Ours =
        std::find(ownTopLevels.begin(), ownTopLevels.end(), child) != ownTopLevels.end();
    stack.push_back(*topLevel);
  }
  return stack;
}

bool OfClass(::Window window, const char* name) {
  XClassHint hint{};
  const auto previous = XSetErrorHandler(IgnoreError);
  const Status known = XGetClassHint(fl_display, window, &hint);
  XSetErrorHandler(previous);
  if (!known) return false;
  const bool same = hint.res_class && std::strcmp(hint.res_class, name) == 0;
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return same;
}

bool InputHeldByAnother() {
  // Asked by grabbing for a window never shown: the server answers "already grabbed" when
  // another client holds the grab, and otherwise refuses it as "not viewable", taking nothing.
  static const ::Window neverShown = [] {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    return XCreateWindow(fl_display, Root(), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                         CWOverrideRedirect, &attributes);
  }();
  const int keyboard =
      XGrabKeyboard(fl_display, neverShown, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  const int pointer = XGrabPointer(fl_display, neverShown, False, 0, GrabModeAsync, GrabModeAsync,
                                   None, None, CurrentTime);
  // Neither can succeed for a window not shown; were one to, it is let go at once.
  if (keyboard == GrabSuccess) XUngrabKeyboard(fl_display, CurrentTime);
  if (pointer == GrabSuccess) XUngrabPointer(fl_display, CurrentTime);
  return keyboard == AlreadyGrabbed && pointer == AlreadyGrabbed;
}

void RaiseUnmanaged(::Window window, ::Window under, bool mapAgain) {
  if (mapAgain) {
    XUnmapWindow(fl_display, window);
    XMapWindow(fl_display, window);
  }
  XWindowChanges changes{};
  changes.stack_mode = under ? Below : Above;
  changes.sibling = under;
  XConfigureWindow(fl_display, window, under ? CWStackMode | CWSibling : CWStackMode, &changes);
}

bool IsStackingReport(const XEvent& event) {
  switch (event.type) {
    case ConfigureNotify:
    case MapNotify:
    case CirculateNotify:
    case UnmapNotify:
    case DestroyNotify:
    case CreateNotify:
    case ReparentNotify:
    case GravityNotify:
      return event.xany.window == Root();  // the window the report was asked of
    default:
      return false;
  }
}

bool MayCover(const XEvent& event) {
  return event.type == ConfigureNotify || event.type == MapNotify || event.type == CirculateNotify;
}

}  // namespace fltk_backend
