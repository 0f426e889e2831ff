/*
 * Each tick moves the first label left and the second label right by 20, and the third label up by
 * 8 while it is below 300. Example: a width of 800 ends after 39 ticks, at 20.
 */
#include "shell/title_sequence.h"

namespace velda {

void TitleSequence::start(int clientWidth, int clientHeight) {
  clientWidth_ = clientWidth;
  firstLeft_ = clientWidth;
  secondLeft_ = -clientWidth;
  thirdTop_ = clientHeight;
  moving_ = firstLeft_ > 20;
}

bool TitleSequence::tick() {
  if (!moving_) return false;
  firstLeft_ -= 20;
  secondLeft_ += 20;
  if (thirdTop_ > 300) thirdTop_ -= 8;
  moving_ = firstLeft_ > 20;
  return moving_;
}

}  // namespace velda
