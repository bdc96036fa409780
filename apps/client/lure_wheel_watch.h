#pragma once
// The duels' lure picks as the headless player meets them: while the Simple
// wheel's swipe area shows, the player presses and drags the way the wheel
// asks, and says which lure the wheel came to rest on; on the Master table
// the player taps the first card once the pick is open.
#include <cstdint>
#include <optional>
#include <vector>

#include "apps/client/headless_player.h"

namespace client {

class LureWheelWatch {
 public:
  explicit LureWheelWatch(HeadlessPlayer& player) : player_(player) {}

  // Once per frame.
  void Update();

 private:
  // Says where the wheel came to rest once it presents the won card.
  void WatchTheStop();
  void PickOnTheMasterTable();

  HeadlessPlayer& player_;
  bool pressed_ = false;
  // Between the swipe and the presentation of the won card.
  bool spinning_ = false;
  std::vector<size_t> triggersAtSwipe_;
  // Tapped in the Master screen's current showing.
  bool picked_ = false;
};

}  // namespace client
