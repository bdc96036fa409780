#pragma once
// The rod family over the rod table and the four rod-part upgrade tables
// (pole, handle, reel, line; each keyed by rod id and level): a rod's
// configuration, the upgrade configuration a fight takes, the modifier rows
// that override it, the parts' upgrade steps and the rod's short description.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/services/balancing/balancing_families.h"
#include "platform/di/dependencies.h"

namespace Common::Storage::GridStorageItems {
class RodGRSI;
namespace RodParameters {
class RodComboUpgradeGRSI;
class RodSpeedUpgradeGRSI;
}  // namespace RodParameters
namespace Items {
class RodModifierGRSI;
}
}  // namespace Common::Storage::GridStorageItems

namespace game::services::balancing {

using RodRow = ::Common::Storage::GridStorageItems::RodGRSI;
using RodLineRow = ::Common::Storage::GridStorageItems::RodParameters::RodComboUpgradeGRSI;
using RodReelRow = ::Common::Storage::GridStorageItems::RodParameters::RodSpeedUpgradeGRSI;
using RodModifierRow = ::Common::Storage::GridStorageItems::Items::RodModifierGRSI;

// Copied when built from the rod's row and a line row (the rod's first line
// level: the tap, hold and zone values of the rod as such).
class RodConfigStorageProvider final : public player_state::IRodConfig {
 public:
  RodConfigStorageProvider(const RodRow& rodGrsi, const RodLineRow& lineGrsi);

  const std::vector<int16_t>& LocationsId() const override { return _locationsId; }
  const std::string& SpriteId() const override { return _spriteId; }
  float RodSpeedTap() const override { return _rodSpeedTap; }
  float RodTapSpeedingDuration() const override { return _rodTapSpeedingDuration; }
  int32_t RodMaxTapAccumulation() const override { return _rodMaxTapAccumulation; }
  float RodSpeedHold() const override { return _rodSpeedHold; }
  float HoldActivateTime() const override { return _holdActivateTime; }
  float TimeCycle() const override { return _timeCycle; }
  const std::vector<float>& TapCoefficients() const override { return _tapCoefficients; }
  int32_t ZoneIdDecreasing() const override { return _zoneIdDecreasing; }
  float ZoneIdDecreasingDeltaMin() const override { return _zoneIdDecreasingDeltaMin; }
  float ZoneIdDecreasingDeltaMax() const override { return _zoneIdDecreasingDeltaMax; }
  ItemRarity Rarity() const override { return _rarity; }
  int32_t ComboId() const override { return _comboId; }
  int32_t ComboConfigId() const override { return _comboConfigId; }
  int32_t LongHoldMechanicsConfigId() const override { return _longHoldMechanicsConfigId; }
  int32_t WellDoneTextId() const override { return _wellDoneTextId; }

 private:
  std::vector<int16_t> _locationsId;
  std::string _spriteId;
  float _rodSpeedTap;
  float _rodTapSpeedingDuration;
  int32_t _rodMaxTapAccumulation;
  float _rodSpeedHold;
  float _holdActivateTime;
  float _timeCycle;
  std::vector<float> _tapCoefficients;
  int32_t _zoneIdDecreasing;
  float _zoneIdDecreasingDeltaMin;
  float _zoneIdDecreasingDeltaMax;
  ItemRarity _rarity;
  int32_t _comboId;
  int32_t _comboConfigId;
  int32_t _longHoldMechanicsConfigId;
  int32_t _wellDoneTextId;
};

// A fight's tuning: the reel row's damage and everything else from the line
// row, copied when built. The damage limits are the damage times the line's
// percents as whole numbers (35 percent of 120 gives 4200, not 42), the
// 32-bit product wrapping. Price and rewards are null.
class RodUpgradeStorageProvider final : public player_state::StoredRodUpgradeConfig {
 public:
  RodUpgradeStorageProvider(const RodReelRow& reelGrsi, const RodLineRow& lineGrsi);
};

// A modifier row as an override of a fight's tuning: a column below 100000000
// replaces the base value, a larger one keeps it. Copied when built; price and
// rewards are null. The row's modifier kind is not read: its user decides.
class RodUpgradeModifierStorageProvider final : public player_state::StoredRodUpgradeConfig,
                                                public player_state::RodModifierValues {
 public:
  explicit RodUpgradeModifierStorageProvider(const RodModifierRow& modifierGrsi);
};

// Reads the tables at each call and keeps nothing; every configuration,
// list and step is new. A rod or level missing from the rod, line or reel
// table reads its default row, with the storage's error line.
class RodBalancingStorageProvider final : public IRodBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IRodBalancingProvider>;
  // A step's normalized display value is stored in ten-thousandths.
  static constexpr float NormalizedValueResolution = 10000.0f;

  // In table order.
  std::vector<ItemTypeItemId> GetRodIds() const override;
  // With the line row of level 1, whatever the rod's line level.
  RodConfigPtr GetRodBalancing(int32_t rodId) const override;
  RodConfigs GetAllRods() const override;
  RodUpgradeConfigPtr GetRodUpgradeBalancing(int32_t rodId, int32_t rodReelLevel, int32_t rodLineLevel) const override;
  // KeyNotFoundException "Rod id {0} at level {1} has no modifiers" when the
  // modifier table has no such row.
  RodUpgradeConfigPtr GetRodUpgradeModificationBalancing(int32_t rodId, int32_t rodLevel) const override;
  // Each part's steps of the rod in table order (empty for a rod without
  // rows); a step the table lacks is InvalidOperationException "Sequence
  // contains no matching element".
  std::vector<RodPoleUpgrade> GetRodPoleUpgrades(int16_t rodId) const override;
  RodPoleUpgrade GetRodPoleUpgradeAtStep(int16_t rodId, int32_t step) const override;
  std::vector<RodHandleUpgrade> GetRodHandleUpgrades(int16_t rodId) const override;
  RodHandleUpgrade GetRodHandleUpgradeAtStep(int16_t rodId, int32_t step) const override;
  std::vector<RodReelUpgrade> GetRodReelUpgrades(int16_t rodId) const override;
  RodReelUpgrade GetRodReelUpgradeAtStep(int16_t rodId, int32_t step) const override;
  std::vector<RodLineUpgrade> GetRodLineUpgrades(int16_t rodId) const override;
  RodLineUpgrade GetRodLineUpgradeAtStep(int16_t rodId, int32_t step) const override;
  // The name in the store's current language.
  RodInformation GetRodInformation(int16_t rodId) const override;
  // Whether the fishing configuration's zero-zone tension value is not 0.
  bool ZeroTensionBreaksLine() const override;
};

}  // namespace game::services::balancing
