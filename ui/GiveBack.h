#pragma once
// When the program gives back the memory that start-up, or a menu or a box, took and will not
// take again until the next (the Linux program: the heap's free pages and its own file's pages):
// once each is over, at a wake-up with no menu or box open.
//
// Start-up is over at the third wake-up: the first time is shown by then, and the window's first
// updates after its map are done. A menu or box is over at the first wake-up after it closed: the
// events of its close are dealt with by then. While one is open (they nest: a box opened from
// another's), nothing is given back. Told each wake-up, and each menu or box opened and closed.
namespace ui {

class GiveBack {
 public:
  static constexpr int kStartUpWakeUps = 3;

  void BoxOpened();
  void BoxClosed();
  // A wake-up: true when the memory is to be given back now.
  bool WokeUp();

 private:
  int wakeUps_ = 0;  // counted up to the end of start-up
  int openBoxes_ = 0;
  bool due_ = false;  // start-up, or a menu or box, is over since the last give-back
};

}  // namespace ui
