#pragma once
// The equipped rod and lure cards, until the card system exists: only what
// the player state reads of them.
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

// After an upgrade the two pre-upgrade prices hold the price just paid.
struct LureUpgradeInfo {
  int32_t Progress = 0;
  int32_t PreUpgradeHardPrice = 0;
  int32_t PreUpgradeSoftPrice = 0;
  int32_t NextLevelProgress = 0;
  int32_t UpgradeHardPrice = 0;
  int32_t UpgradeSoftPrice = 0;
  int32_t UpgradeCardsPrice = 0;
  int32_t AreaPoint = 0;
  int32_t AreaPointDelta = 0;
  int32_t NextAreaPoint = 0;
  bool CanReachNextLevel = false;
};

struct LureCardData {
  int16_t ItemId = 0;
  int32_t IntLevel = 0;
  LureUpgradeInfo UpgradeInfo;
  // Widths in degrees of the radar target's zones at the card's level: the
  // zone, the zero zone around it and the dead zone at its centre.
  float FishingDiameterZone = 0;
  float FishingDiameterZoneZero = 0;
  float FishingDiameterDeadZone = 0;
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

class EquippedLureCardsData {
 public:
  platform::reactive::ReactiveProperty<std::shared_ptr<const LureCardData>> EquippedLure{nullptr};
};

}  // namespace game::stand_ins
