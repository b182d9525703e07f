// The program's own moves told from the system's: answers to moves and raises, late and out of
// order during a drag, are the program's; a notice of any other place is a move by the system.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "MoveTracker.h"

namespace {
using Place = ui::MoveTracker::Place;

// A form and its window as the X11 backend keeps them: the form wants its window where it last
// asked, or where the system last put it.
class Window {
 public:
  explicit Window(Place shownAt) : wanted_(shownAt) { tracker_.PlacedHidden(shownAt); }
  void Ask(Place place) {
    wanted_ = place;
    tracker_.MoveAsked(place);
  }
  // Whether the form followed the notice (a move by the system).
  bool Notice(Place place) {
    const bool moved = tracker_.MovedBySystem(place, wanted_);
    if (moved) wanted_ = place;
    return moved;
  }
  bool IsOwnPlace(Place place) const { return tracker_.IsOwnPlace(place); }

 private:
  ui::MoveTracker tracker_;
  Place wanted_;
};

// A script run on a window first shown at 100,100: moves asked for, and notices that must be
// taken as answers (own) or as moves by the system.
struct Step {
  enum Kind { Ask, NoticeOfOwn, NoticeOfSystem, OwnPlace, NotOwnPlace } kind;
  Place place;
};

TEST(MoveTracker, TellsAnswersFromMovesBySystem) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"a raise answered where the window was shown", {{Step::NoticeOfOwn, {100, 100}}}},
      {"a still window moved by the system, then raised",
       {{Step::NoticeOfSystem, {400, 300}}, {Step::NoticeOfOwn, {400, 300}}}},
      {"a move answered", {{Step::Ask, {150, 120}}, {Step::NoticeOfOwn, {150, 120}}}},
      {"a drag answered in order",
       {{Step::Ask, {105, 100}},
        {Step::Ask, {110, 100}},
        {Step::Ask, {115, 100}},
        {Step::NoticeOfOwn, {105, 100}},
        {Step::NoticeOfOwn, {110, 100}},
        {Step::NoticeOfOwn, {115, 100}}}},
      {"a drag answered at its end, then a late notice of an earlier place",
       {{Step::Ask, {105, 100}},
        {Step::Ask, {110, 100}},
        {Step::NoticeOfOwn, {110, 100}},
        {Step::NoticeOfOwn, {105, 100}}}},
      {"a place not asked for during a drag",
       {{Step::Ask, {105, 100}}, {Step::Ask, {110, 100}}, {Step::NoticeOfSystem, {107, 100}}}},
      // The window manager takes the window away in the middle of a drag: the drag's places are
      // forgotten, so the window put back there later is the system's move too.
      {"a drag's places after a move by the system",
       {{Step::Ask, {105, 100}},
        {Step::Ask, {110, 100}},
        {Step::NoticeOfSystem, {600, 500}},
        {Step::NoticeOfSystem, {105, 100}},
        {Step::NoticeOfSystem, {100, 100}}}},
      {"the places the window may be at because of the program",
       {{Step::OwnPlace, {100, 100}},
        {Step::NotOwnPlace, {101, 100}},
        {Step::Ask, {105, 100}},
        {Step::Ask, {110, 100}},
        {Step::NoticeOfOwn, {110, 100}},
        {Step::OwnPlace, {105, 100}},
        {Step::OwnPlace, {110, 100}},
        {Step::NoticeOfSystem, {600, 500}},
        {Step::OwnPlace, {600, 500}},
        {Step::NotOwnPlace, {105, 100}},
        {Step::NotOwnPlace, {100, 100}}}},
  };
  for (const Case& c : cases) {
    Window window({100, 100});
    for (std::size_t index = 0; index < c.steps.size(); ++index) {
      const Step& step = c.steps[index];
      const std::string where = std::string(c.what) + ", step " + std::to_string(index);
      switch (step.kind) {
        case Step::Ask:
          window.Ask(step.place);
          break;
        case Step::NoticeOfOwn:
        case Step::NoticeOfSystem:
          EXPECT_EQ(window.Notice(step.place), step.kind == Step::NoticeOfSystem) << where;
          break;
        case Step::OwnPlace:
        case Step::NotOwnPlace:
          EXPECT_EQ(window.IsOwnPlace(step.place), step.kind == Step::OwnPlace) << where;
          break;
      }
    }
  }
}

// A window manager that never answers: the places asked for are remembered only so far back.
TEST(MoveTracker, RemembersALimitedNumberOfPlacesAskedFor) {
  Window window({0, 0});
  const int asked = static_cast<int>(ui::MoveTracker::kRemembered) + 1;
  for (int step = 1; step <= asked; ++step) window.Ask({step, 0});
  EXPECT_TRUE(window.IsOwnPlace({2, 0}));
  EXPECT_FALSE(window.IsOwnPlace({1, 0}));
  EXPECT_FALSE(window.Notice({2, 0}));
  EXPECT_TRUE(window.Notice({1, 0}));
}

// A long drag whose answers lag: the place last answered stays the window's after it has left the
// places remembered, so a raise answered there is not taken for a move.
TEST(MoveTracker, KeepsThePlaceLastAnsweredDuringALongDrag) {
  struct Case {
    const char* what;
    std::vector<int> asked, answered;  // places along a line
    int at;
  } cases[] = {
      {"answered part of the way", {1, 2}, {1}, 1},
      // The answer to the place wanted last settles it; a late notice after it changes nothing.
      {"answered where it came back to", {1, 2, 1}, {1, 2}, 1},
  };
  for (const Case& c : cases) {
    Window window({0, 0});
    for (int x : c.asked) window.Ask({x, 0});
    for (int x : c.answered) EXPECT_FALSE(window.Notice({x, 0})) << c.what;
    for (std::size_t step = 0; step <= ui::MoveTracker::kRemembered; ++step)
      window.Ask({100 + static_cast<int>(step), 0});
    EXPECT_TRUE(window.IsOwnPlace({c.at, 0})) << c.what;
    EXPECT_FALSE(window.Notice({c.at, 0})) << c.what;
    EXPECT_FALSE(window.IsOwnPlace({0, 0})) << c.what;
  }
}

// The pointer in the form's client units: from the form's own place while the window is at one of
// the program's places (it lags behind a drag), else from where the window was; at 150 % the
// pointer is in the layer's units first, so a drag by whole units reads the same wherever it is.
TEST(MoveTracker, MeasuresThePointerFromTheFormWhileTheWindowLagsAtOneOfItsOwnPlaces) {
  ui::MoveTracker tracker;
  tracker.PlacedHidden({100, 100});
  tracker.MoveAsked({130, 100});  // a drag under way, not answered yet
  const ui::ScreenUnits at100(0, 0, 96), at150(0, 0, 144), primaryRight(1920, 0, 96);
  const struct {
    const char* what;
    Place origin, pointer, form;
    const ui::ScreenUnits& units;
    Place client;
  } cases[] = {
      {"where it was shown", {100, 100}, {110, 105}, {140, 100}, at100, {-30, 5}},
      {"where it was asked to go", {130, 100}, {145, 105}, {140, 100}, at100, {5, 5}},
      {"moved by the system", {300, 200}, {310, 205}, {140, 100}, at100, {10, 5}},
      {"moved by the system, at 150 %", {300, 200}, {315, 210}, {140, 100}, at150, {10, 7}},
      {"its own place, at 150 %", {100, 100}, {225, 165}, {140, 100}, at150, {10, 10}},
      {"a primary right of 0", {2220, 200}, {2230, 205}, {140, 100}, primaryRight, {10, 5}},
  };
  for (const auto& c : cases) {
    const Place client = tracker.ClientPoint(c.origin, c.pointer, c.form, c.units);
    EXPECT_EQ(client, c.client) << c.what;
  }
}

}  // namespace
