#include "MoveTracker.h"

#include <algorithm>

namespace {
void Remember(std::deque<ui::MoveTracker::Place>& places, const ui::MoveTracker::Place& place) {
  places.push_back(place);
  if (places.size() > ui::MoveTracker::kRemembered) places.pop_front();
}

bool Among(const std::deque<ui::MoveTracker::Place>& places, const ui::MoveTracker::Place& place) {
  return std::find(places.begin(), places.end(), place) != places.end();
}
}  // namespace

void ui::MoveTracker::PlacedHidden(const Place& place) {
  reported_ = place;
}

void ui::MoveTracker::MoveAsked(const Place& place) {
  Remember(pending_, place);
  Remember(recent_, place);
}

bool ui::MoveTracker::MovedBySystem(const Place& place, const Place& wanted) {
  if (place == reported_) return false;  // the answer to a raise
  if (place == wanted) {
    reported_ = place;  // the answer to the last move asked for
    pending_.clear();
    return false;
  }
  const auto asked = std::find(pending_.begin(), pending_.end(), place);
  if (asked != pending_.end()) {
    // The late answer to a move asked for earlier in a drag: the form is already further on.
    reported_ = place;
    pending_.erase(pending_.begin(), asked + 1);
    return false;
  }
  // A late answer to a move already answered and passed: the window is further on.
  if (Among(recent_, place)) return false;
  reported_ = place;
  pending_.clear();
  recent_.clear();
  return true;
}

bool ui::MoveTracker::IsOwnPlace(const Place& place) const {
  return place == reported_ || Among(recent_, place);
}

ui::MoveTracker::Place ui::MoveTracker::ClientPoint(const Place& origin, const Place& pointer,
                                                    const Place& form,
                                                    const ScreenUnits& units) const {
  const Place from =
      IsOwnPlace(origin) ? form : Place{units.ToLeft(origin.first), units.ToTop(origin.second)};
  return {units.ClientX(pointer.first, from.first), units.ClientY(pointer.second, from.second)};
}
