#pragma once
// What modules below the cards feature read of the rods' red dots; the rods
// feature implements it.
#include <cstdint>
#include <set>

#include "platform/reactive/reactive_property.h"

namespace game::player_state {

// The rods that deserve a red badge: the current area's newly unlocked rods
// not yet looked at, and its unlocked rods with an affordable part upgrade.
class IRodCardsRedDotSystem {
 public:
  using RodIdSet = std::set<int16_t>;
  virtual ~IRodCardsRedDotSystem() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<RodIdSet>& NewUnlockedRods() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<RodIdSet>& UpgradeableRods() const = 0;
};

}  // namespace game::player_state
