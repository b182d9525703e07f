/*
 * Plays the user's part in a session: it sends pointer and key events through the XTest extension
 * and asks the server where the pointer is and whether input is grabbed. Clicks and typing are
 * built from single presses and keys, which end in XSync, so the server has handled the events
 * before the caller goes on. Input meant for the window manager goes through the compositor.py
 * script instead where the session runs on certain Wayland compositors, and a script that fails or
 * does not finish in time throws.
 */
#include "XSession.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <thread>

namespace e2e {

void XSession::MoveTo(int x, int y) const {
  // Screen -1 means the one the pointer is on.
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XSync(display_, False);
}
Point XSession::Pointer() const {
  ::Window root = 0, child = 0;
  int x = 0, y = 0, windowX = 0, windowY = 0;
  unsigned mask = 0;
  XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &windowX, &windowY,
                &mask);
  return {x, y};
}

bool XSession::PointerFree() const {
  // Trying to take the grab is the test: the server refuses while another client holds it.
  const bool free = XGrabPointer(display_, DefaultRootWindow(display_), False, 0, GrabModeAsync,
                                 GrabModeAsync, 0, 0, CurrentTime) == GrabSuccess;
  if (free) XUngrabPointer(display_, CurrentTime);
  // Sends the ungrab now; left in Xlib's buffer, it would keep the pointer grabbed by the test
  // itself.
  XSync(display_, False);
  return free;
}

bool XSession::KeyboardFree() const {
  const bool free = XGrabKeyboard(display_, DefaultRootWindow(display_), False, GrabModeAsync,
                                  GrabModeAsync, CurrentTime) == GrabSuccess;
  if (free) XUngrabKeyboard(display_, CurrentTime);
  XSync(display_, False);
  return free;
}

void XSession::Press(unsigned button) const {
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XSync(display_, False);
}
void XSession::Release(unsigned button) const {
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  XSync(display_, False);
}
void XSession::Click(unsigned button) const {
  Press(button);
  Release(button);
}

void XSession::DoubleClick(unsigned button) const {
  Click(button);
  std::this_thread::sleep_for(40ms);
  Click(button);
}

// Only the key itself is pressed, without Shift, so XK_A and XK_a press the same key.
void XSession::Key(unsigned long keysym) const {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XSync(display_, False);
}

void XSession::KeyWith(unsigned long modifier, unsigned long keysym) const {
  const KeyCode held = XKeysymToKeycode(display_, modifier);
  XTestFakeKeyEvent(display_, held, True, CurrentTime);
  // The modifier is still down here and is let go only after the key's own release.
  Key(keysym);
  XTestFakeKeyEvent(display_, held, False, CurrentTime);
  XSync(display_, False);
}

void XSession::WindowManagerShortcut(unsigned long modifier, unsigned long keysym) const {
  if (!OnWayland()) return KeyWith(modifier, keysym);
  Process keys = StartNative({DORVANE_SOURCE "/tests/desktop/compositor.py", "keys",
                              std::to_string(modifier), std::to_string(keysym)});
  // Poll is empty while the script runs, so both a timeout and a non-zero exit status end in the
  // throw.
  if (!WaitFor([&] { return keys.Poll().has_value(); }) || keys.Poll() != 0)
    throw std::runtime_error("the compositor's keyboard typed nothing");
}

void XSession::WindowManagerClick(int x, int y) const {
  // Only KWin on Wayland needs the script; under other managers an XTest click is used.
  if (manager_ != WindowManager::KWinWayland) {
    MoveTo(x, y);
    return Click(Button1);
  }
  Process click = StartNative({DORVANE_SOURCE "/tests/desktop/compositor.py", "click",
                               std::to_string(x), std::to_string(y)});
  if (!WaitFor([&] { return click.Poll().has_value(); }) || click.Poll() != 0)
    throw std::runtime_error("KWin's pointer clicked nothing");
}

void XSession::Type(const std::string& text) const {
  for (char c : text) {
    // Keysyms are looked up by name, which for letters and digits is the character itself.
    const char name[2] = {c, 0};
    Key(XStringToKeysym(name));
  }
}

}  // namespace e2e
