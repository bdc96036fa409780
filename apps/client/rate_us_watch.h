#pragma once
// The rate-us prompt as the headless player meets it: once its rate button
// takes presses, the player rates with the stars the popup offers. A review
// that ends without closing the popup leaves it up with its rate spent; the
// player then closes it, which skips the prompt for this run.
#include "apps/client/headless_player.h"

namespace client {

class RateUsWatch {
 public:
  explicit RateUsWatch(HeadlessPlayer& player) : player_(player) {}

  // Once per frame.
  void Update();

 private:
  HeadlessPlayer& player_;
  // In the current showing: the rate pressed, and the frames since.
  bool rated_ = false;
  bool closed_ = false;
  int framesSinceRate_ = 0;
};

}  // namespace client
