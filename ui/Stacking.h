#pragma once
// Where the raise each second puts a form that stays on top: the one decision every backend
// carries out, once per raise.
//
// The window asks for the raise every second (SetWindowPos with HWND_TOPMOST). A form that another
// program's window covers goes back on top, but never over the program's own menu and boxes: it
// goes just under the lowest of those that overlap it, also when it is found over one of them (a
// window manager may stack a new box under an unmanaged window). A form of another running copy of
// the program (a second clock) is neither: one above the form never makes it raise, so two clocks
// dragged over one another keep their order instead of taking turns on top each second; and when
// another program's window makes the form raise, it goes no higher than just under the lowest
// such form above it that overlaps it. A screen locker's or screensaver's window hides the
// session: a form that it overlaps stays under it for as long as it is there (no raise each
// second), and one found over it goes just under it. A form that already lies just under the
// window named (the shown window right above it is that one) stays where it is.
//
// How a program raises is its platform's (RaisePolicy): the Windows program raises at every tick,
// covered or not, and keeps to Windows' topmost band; the Linux program raises only a form found
// out of place, since every restack there costs the program a wake-up.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "Area.h"
#include "ThisSystem.h"

namespace ui {

// A top-level window as the system stacks it. Any units, the same for every window of a stack
// and for the monitors.
struct StackedWindow {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Shown = true;
  bool Ours = false;       // the program's own: its forms, its menu, its boxes
  bool Peer = false;       // a form of another running copy of the program
  bool Box = false;        // of ours, the open box (a message box or the custom-time dialog)
  bool Topmost = false;    // in the system's topmost band (Windows)
  bool Unmanaged = false;  // no window manager manages it (X's override-redirect)
};

// How the program's raise treats the stack it is given.
struct RaisePolicy {
  // The form is raised at every tick, covered or not: the program cannot tell another program's
  // window over it (the Windows program under Wine sees none: they are X windows), and the stack
  // it sees may not be the one on the screen, so its open box that it finds just over the form
  // is placed again (mutter stacks a new box under an always-on-top window).
  bool EveryTick = false;
  // A topmost form never goes under a window that is not topmost (it would stop being topmost):
  // it stays put instead. Windows' topmost band.
  bool TopmostBand = false;
  // A form raised over another program's unmanaged window that covers it is mapped anew: mutter's
  // compositor draws unmanaged windows in the order they were mapped, whatever their stacking.
  bool MapAgainOverUnmanaged = false;
};
inline constexpr RaisePolicy kWindowsProgramRaise{true, true, false};
inline constexpr RaisePolicy kLinuxProgramRaise{false, false, true};
// The program this build makes.
inline constexpr RaisePolicy kProgramRaise =
    kThisSystem == System::Windows ? kWindowsProgramRaise : kLinuxProgramRaise;

// What the decision asks of the system only when it matters (each answer may cost round trips).
struct StackQuestions {
  // Whether this window is another copy's form: asked only of an unmanaged window of another
  // program (neither ours nor known as a peer) that is shown above the form and overlaps it.
  // Without it, the stack's Peer marks are all there is to know.
  std::function<bool(std::size_t)> IsPeer;
  // Whether another program holds both the keyboard and the pointer: asked at most once, and only
  // when a window of the stack could be a screen locker (ScreenLockerCandidates). Without it, none
  // is a screen locker.
  std::function<bool()> InputHeldByAnother;
};

struct RaiseDecision {
  enum class Action { Stay, GoUnder, GoToTop };
  Action Do = Action::Stay;
  std::size_t Under = 0;  // with GoUnder: the form goes just under this window of the stack
  // With Stay: our open box, just over the form, to be placed on top again.
  std::optional<std::size_t> PlaceAgain;
  // The shown windows of other programs above the form that overlap it (never a peer, never a
  // screen locker).
  std::vector<std::size_t> CoveredBy;
  // With GoToTop or GoUnder: the form is mapped anew as it is raised (MapAgainOverUnmanaged).
  bool MapAgain = false;
};

// A screen locker or a screensaver is an unmanaged window of another program (neither ours nor a
// peer), shown, covering a whole monitor and overlapping the form, while another program holds
// the keyboard and the pointer (a slide show or a video shown that way takes no input from the
// rest of the desktop). These are the windows that are screen lockers if another program holds
// the input.
std::vector<std::size_t> ScreenLockerCandidates(const std::vector<StackedWindow>& stack,
                                                std::size_t form,
                                                const std::vector<Rect>& monitors);

// The stack runs bottom to top; `form` is the index of the form being raised. Throws
// std::out_of_range for a form outside the stack.
RaiseDecision DecideRaise(std::vector<StackedWindow> stack, std::size_t form,
                          const std::vector<Rect>& monitors, const RaisePolicy& policy,
                          const StackQuestions& questions = {});

}  // namespace ui
