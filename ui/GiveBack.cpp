/*
 * Counts wake-ups and open boxes; due_ stays set while a box is open, which only delays the
 * give-back.
 */
#include "GiveBack.h"

#include <utility>

void ui::GiveBack::BoxOpened() {
  ++openBoxes_;
}

void ui::GiveBack::BoxClosed() {
  if (openBoxes_ > 0) --openBoxes_;
  due_ = true;
}

bool ui::GiveBack::WokeUp() {
  if (wakeUps_ < kStartUpWakeUps && ++wakeUps_ == kStartUpWakeUps) due_ = true;
  return openBoxes_ == 0 && std::exchange(due_, false);
}
