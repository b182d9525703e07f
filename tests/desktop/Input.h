#pragma once
// A user's hands in an X session: the pointer and the keyboard through XTest, and the window
// manager's own shortcuts and buttons where only it hears them.
#include <string>

#include "Rect.h"

namespace e2e {

class XSession;

class Input {
 public:
  explicit Input(const XSession& session) : session_(session) {}

  void MoveTo(int x, int y) const;
  Point Pointer() const;  // where the pointer is, on the screen
  // No program holds the pointer grabbed (a menu, a window manager's move).
  bool PointerFree() const;
  // No program holds the keyboard grabbed (a screen locker, a menu).
  bool KeyboardFree() const;
  void Press(unsigned button) const;
  void Release(unsigned button) const;
  void Click(unsigned button) const;
  // Two clicks as fast as a hand makes them. Not back to back: openbox's click-to-focus grab
  // freezes the pointer at the first press, and a second press queued within a millisecond or two
  // of the first is now and then lost before any client sees it (xev loses it too).
  void DoubleClick(unsigned button) const;
  void Key(unsigned long keysym) const;
  // The key pressed while the modifier (e.g. XK_Alt_L) is held.
  void KeyWith(unsigned long modifier, unsigned long keysym) const;
  void Type(const std::string& text) const;
  // A shortcut of the window manager's own (Alt+F4): under a Wayland compositor typed on its own
  // keyboard, which is where it hears them (XTest keys reach X clients alone there); elsewhere as
  // KeyWith.
  void WindowManagerShortcut(unsigned long modifier, unsigned long keysym) const;
  // A click of the left button on something the window manager draws (a title bar's button):
  // under KWin on Wayland with its own pointer, which is where it hears it; elsewhere with XTest.
  // (gnome-shell's own pointer cannot be moved here: see BoxCloses in DialogTest.cpp.)
  void WindowManagerClick(int x, int y) const;

 private:
  const XSession& session_;
};

}  // namespace e2e
