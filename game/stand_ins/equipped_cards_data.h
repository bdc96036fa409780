#pragma once
// The equipped rod card, until the rod cards exist: only what the player
// state and the fight read of it.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/reactive/reactive_property.h"

namespace game::stand_ins {

struct RodCardData {
  int16_t ItemId = 0;
  // Part levels count from 1, as the part tables key their rows.
  int32_t ReelLevel = 1;
  int32_t LineLevel = 1;
  int32_t HandleLevel = 1;
};

// What the fight reads of the equipped rod's reel and line rows.
struct RodReelUpgradeValues {
  int32_t Damage = 0;
  float CastSpeedCoefficient = 0;
  float PullSpeedCoefficient = 0;
};
struct RodLineUpgradeValues {
  float LowerLimitDamagePercent = 0;
  float UpperLimitDamagePercent = 0;
};

class EquippedRodCardsData {
 public:
  // Null while no rod is equipped.
  platform::reactive::ReactiveProperty<std::shared_ptr<const RodCardData>> EquippedRod{nullptr};

  // The part rows by rod and level; the composition root reads them through
  // the rod balancing. Unset, or with no rod equipped, every value is 0.
  std::function<RodReelUpgradeValues(int16_t rodId, int32_t level)> ReelUpgradeOf;
  std::function<RodLineUpgradeValues(int16_t rodId, int32_t level)> LineUpgradeOf;
  RodReelUpgradeValues GetCurrentReelUpgrade() const {
    const auto& rod = EquippedRod.Get();
    return rod && ReelUpgradeOf ? ReelUpgradeOf(rod->ItemId, rod->ReelLevel) : RodReelUpgradeValues{};
  }
  RodLineUpgradeValues GetCurrentLineUpgrade() const {
    const auto& rod = EquippedRod.Get();
    return rod && LineUpgradeOf ? LineUpgradeOf(rod->ItemId, rod->LineLevel) : RodLineUpgradeValues{};
  }
};

}  // namespace game::stand_ins
