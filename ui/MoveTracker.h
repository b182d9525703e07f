#pragma once
// Tells a window's moves that the program asked for from moves made by the system (the window
// manager, another program), where the system answers a move later with a notice of where the
// window now is (X11), and a raise with a notice of where it already is.
//
// During a drag the program asks for a new place at every move of the pointer, and the notices come
// in behind: the window lags the form by the places not answered yet. Notices can also come late
// and out of order (a window manager's notice of a place after the server's notice of a later
// one). A notice of where the window was, of a place asked for lately or of where the form wants
// it is an answer; any other place is a move by the system, which the form then follows.
#include <cstddef>
#include <deque>
#include <utility>

#include "ScreenUnits.h"

namespace ui {

class MoveTracker {
 public:
  using Place = std::pair<int, int>;  // x, y: any units, the same in every call

  // Where a window not on the screen yet will appear.
  void PlacedHidden(const Place& place);
  // The window on the screen was asked to move there.
  void MoveAsked(const Place& place);
  // A notice that the window is at `place` while the form wants it at `wanted`: true when the
  // system moved it there (the form is to follow), false for an answer to the program's own move
  // or raise.
  bool MovedBySystem(const Place& place, const Place& wanted);
  // Whether the window may be at this place because the program put it there: where it was last
  // reported, or a place asked for lately.
  bool IsOwnPlace(const Place& place) const;
  // The pointer at `pointer` in the form's client coordinates in the layer's units, for an event
  // the system made while the window was at `origin` (both in the places' units, the screen's
  // pixels of `units`), the form being at `form` in the layer's units. While it is dragged the
  // window lags behind the moves asked for; measured from an old place, the pointer would seem
  // further on than it is and the drag would overshoot: from one of the program's own places it
  // is measured from where the form is instead. The pointer is taken into the layer's units first
  // (ScreenUnits), rounded the same wherever the window is, so a drag at a scale above 1 moves the
  // form by as much as the pointer went.
  Place ClientPoint(const Place& origin, const Place& pointer, const Place& form,
                    const ScreenUnits& units) const;

  // How many places asked for are remembered: a system that never answers must not make the lists
  // grow without end.
  static constexpr std::size_t kRemembered = 64;

 private:
  // Where the system last said the window is, and the places asked of it since that it has not
  // confirmed yet, oldest first.
  Place reported_;
  std::deque<Place> pending_;
  // The places asked for lately, answered or not: a notice of one of them can arrive after the
  // answer to a later one, and is then still an answer.
  std::deque<Place> recent_;
};

}  // namespace ui
