#pragma once
// What a catch is worth: the result of a landed fish, from which star on the
// result screen the stars show locked for a lure level, and the coefficients
// of a rarity. None of them keeps anything: every call reads the tables.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/services/balancing/balancing_families.h"
#include "platform/di/dependencies.h"

namespace Common::Storage::GridStorageItems::Coefs {
class RarityCoefsGRSI;
}

namespace game::services::balancing {

using player_state::FishingResultStats;

class FishingResultBalancingStorageProvider final : public player_state::IFishingResultBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<player_state::IFishingResultBalancingProvider>;
  // The points are divided by the combo coefficient (unchecked: the caller
  // passes the one it applied) and rounded half to even; a percent not given
  // is computed from the undivided points.
  FishingResultStats CalculateFishingResultStats(int16_t fishId, double points, double comboCoef,
                                                 std::optional<double> lurePercent, int16_t locationId) const override;
  int32_t CalculateFishWeight(double points, int16_t fishId, int16_t locationId,
                              std::optional<double> lurePercent) const override;

 private:
  double CalculateLurePercent(double points, int16_t fishId, int16_t locationId) const;
  FishingResultStats CalculateStats(int16_t fishId, int32_t points, double lurePercent) const;
};

class StarBalancingStorageProvider final : public IStarBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IStarBalancingProvider>;
  static constexpr int16_t BaitRadarIndex = 1;
  static constexpr float PercentToFloatMult = 0.01f;
  // The number of leading stars the lure's reach (with bait-radar row 1's
  // bonus and the Weight booster) attains; 0 below level 1, without a read;
  // 2147483647 when no star is out of reach. Throws InvalidOperationException
  // when no booster is of type Weight.
  int32_t GeBlockedStarsStartIndex(int16_t lureLevel) const override;
};

class RarityCoefficients {
 public:
  explicit RarityCoefficients(std::shared_ptr<const ::Common::Storage::GridStorageItems::Coefs::RarityCoefsGRSI> row)
      : _row(std::move(row)) {}
  float PointsCoeff() const;
  float GoldCoeff() const;

 private:
  std::shared_ptr<const ::Common::Storage::GridStorageItems::Coefs::RarityCoefsGRSI> _row;
};

class RarityBalancingStorageProvider final : public IRarityBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IRarityBalancingProvider>;
  std::shared_ptr<const RarityCoefficients> GetRarityCoefficients(ItemRarity rarity) const override;
  // The id's low byte is the row key.
  ItemRarity GetRarityById(int32_t id) const override;
};

}  // namespace game::services::balancing
