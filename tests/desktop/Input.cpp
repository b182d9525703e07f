/*
 * Drives the pointer and keyboard by sending fake XTest events over the session's X connection.
 * XSync follows the events, so the server has processed them on return, though clients may not
 * have reacted yet. The larger gestures are built from Press, Release and Key, while the two
 * window manager methods may run a helper process instead and throw if it fails.
 */
#include "Input.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <thread>

#include "XSession.h"

namespace e2e {

void Input::MoveTo(int x, int y) const {
  XTestFakeMotionEvent(session_.Dpy(), -1, x, y, CurrentTime);
  XSync(session_.Dpy(), False);
}
Point Input::Pointer() const {
  ::Window root = 0, child = 0;
  int x = 0, y = 0, windowX = 0, windowY = 0;
  unsigned mask = 0;
  XQueryPointer(session_.Dpy(), DefaultRootWindow(session_.Dpy()), &root, &child, &x, &y, &windowX,
                &windowY, &mask);
  return {x, y};
}

bool Input::PointerFree() const {
  // The grab itself is the probe: it succeeds only if no other client holds the pointer. One
  // already held by this connection would not show.
  const bool free = XGrabPointer(session_.Dpy(), DefaultRootWindow(session_.Dpy()), False, 0,
                                 GrabModeAsync, GrabModeAsync, 0, 0, CurrentTime) == GrabSuccess;
  if (free) XUngrabPointer(session_.Dpy(), CurrentTime);
  // Sends the ungrab now; left in Xlib's buffer, it would keep the pointer from other programs.
  XSync(session_.Dpy(), False);
  return free;
}

bool Input::KeyboardFree() const {
  const bool free = XGrabKeyboard(session_.Dpy(), DefaultRootWindow(session_.Dpy()), False,
                                  GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
  if (free) XUngrabKeyboard(session_.Dpy(), CurrentTime);
  XSync(session_.Dpy(), False);
  return free;
}

void Input::Press(unsigned button) const {
  XTestFakeButtonEvent(session_.Dpy(), button, True, CurrentTime);
  XSync(session_.Dpy(), False);
}
void Input::Release(unsigned button) const {
  XTestFakeButtonEvent(session_.Dpy(), button, False, CurrentTime);
  XSync(session_.Dpy(), False);
}
void Input::Click(unsigned button) const {
  Press(button);
  Release(button);
}

void Input::DoubleClick(unsigned button) const {
  Click(button);
  std::this_thread::sleep_for(40ms);
  Click(button);
}

void Input::Key(unsigned long keysym) const {
  // A keycode names a key, not its shift level: XK_a and XK_A usually share one, so shifted
  // characters need KeyWith.
  const KeyCode code = XKeysymToKeycode(session_.Dpy(), keysym);
  XTestFakeKeyEvent(session_.Dpy(), code, True, CurrentTime);
  XTestFakeKeyEvent(session_.Dpy(), code, False, CurrentTime);
  XSync(session_.Dpy(), False);
}

void Input::KeyWith(unsigned long modifier, unsigned long keysym) const {
  const KeyCode held = XKeysymToKeycode(session_.Dpy(), modifier);
  XTestFakeKeyEvent(session_.Dpy(), held, True, CurrentTime);
  Key(keysym);
  // Without this release the modifier would stay down for all later input.
  XTestFakeKeyEvent(session_.Dpy(), held, False, CurrentTime);
  XSync(session_.Dpy(), False);
}

void Input::WindowManagerShortcut(unsigned long modifier, unsigned long keysym) const {
  if (!session_.OnWayland()) return KeyWith(modifier, keysym);
  Process keys = session_.StartNative({DORVANE_SOURCE "/tests/desktop/compositor.py", "keys",
                                       std::to_string(modifier), std::to_string(keysym)});
  // Running out of time and a non-zero exit status both throw.
  if (!WaitFor([&] { return keys.Poll().has_value(); }) || keys.Poll() != 0)
    throw std::runtime_error("the compositor's keyboard typed nothing");
}

void Input::WindowManagerClick(int x, int y) const {
  // Narrower than the shortcut's test: other Wayland compositors get the XTest click too.
  if (session_.Manager() != WindowManager::KWinWayland) {
    MoveTo(x, y);
    return Click(Button1);
  }
  Process click = session_.StartNative({DORVANE_SOURCE "/tests/desktop/compositor.py", "click",
                                        std::to_string(x), std::to_string(y)});
  if (!WaitFor([&] { return click.Poll().has_value(); }) || click.Poll() != 0)
    throw std::runtime_error("KWin's pointer clicked nothing");
}

void Input::Type(const std::string& text) const {
  for (char c : text) {
    // Works where a keysym's name is the character itself, as for letters and digits; a space's is
    // "space".
    const char name[2] = {c, 0};
    Key(XStringToKeysym(name));
  }
}

}  // namespace e2e
