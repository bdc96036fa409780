#pragma once
// The duel result screens as the headless player meets them: once the
// shown screen's claim can be pressed the player presses it, never the
// double-chest ad.
#include "apps/client/headless_player.h"

namespace client {

class DuelResultWatch {
 public:
  explicit DuelResultWatch(HeadlessPlayer& player) : player_(player) {}

  // Once per frame.
  void Update();

 private:
  HeadlessPlayer& player_;
  // Pressed in the current showing.
  bool claimed_ = false;
};

}  // namespace client
