#pragma once
// The equipped rod and lure cards, until the card system exists: only what
// the player state reads of them.
#include <cstdint>
#include <memory>

#include "platform/reactive/reactive_property.h"

namespace game::stand_ins {

// The reel part of a rod's upgrade that the cast reads.
struct ReelUpgrade {
  float CastSpeedCoefficient = 1;
};

struct RodCardData {
  int16_t ItemId = 0;
  ReelUpgrade CurrentReelUpgrade;
  ReelUpgrade GetCurrentReelUpgrade() const { return CurrentReelUpgrade; }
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
};

class EquippedRodCardsData {
 public:
  // Null while no rod is equipped.
  platform::reactive::ReactiveProperty<std::shared_ptr<const RodCardData>> EquippedRod{nullptr};
};

class EquippedLureCardsData {
 public:
  platform::reactive::ReactiveProperty<std::shared_ptr<const LureCardData>> EquippedLure{nullptr};
};

}  // namespace game::stand_ins
