/*
 * Works out the worth of a landed fish, the star from which the result screen shows locks, and a
 * rarity's coefficients. For a catch, the row of the fish, its rarity's coefficients and the
 * location's coefficient lead to a lure percent, from which stars and weight follow, while gold
 * follows from the points. A percent passed by the caller skips that first calculation. The
 * formulas themselves live in FishItemHelper; the code here gathers their inputs.
 */
#include "game/services/balancing/fishing_result/fishing_result_balancing_storage_provider.h"

#include "platform/system/exceptions.h"
#include "shared_model/fish_item_helper.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/fish_tables_2.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/item_tables_4.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/table_lookups.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
namespace Enums = ::Common::Base::Types::Enums;
using ::Common::Logic::Helpers::FishItemHelper;
using ::Common::Logic::Helpers::NumberExt;

namespace {

const std::shared_ptr<Grids::FishGRSI>& FishRow(int16_t fishId) {
  return Grids::FishGSI::Instance()->Get(ItemTypeItemId(Enums::ItemType::Fish, fishId));
}

}  // namespace

double FishingResultBalancingStorageProvider::CalculateLurePercent(double points, int16_t fishId, int16_t locationId) const {
  const float basePoints = Grids::FishingConfigsExt::Value(Enums::FishingConfigs::BasePoints);
  const float pointsCoef = Grids::Coefs::RarityCoefsGSI::Instance()->Get(FishRow(fishId)->Rarity())->PointsCoef();
  const float locationCoef = Grids::Location::LocationGSI::Instance()->Get(locationId)->LocationCoef();
  // The location coefficient goes before the points coefficient. Both are floats, so swapping them
  // would compile without complaint.
  return FishItemHelper::CalculateLurePercent(points, basePoints, locationCoef, pointsCoef);
}

FishingResultStats FishingResultBalancingStorageProvider::CalculateStats(int16_t fishId, int32_t points, double lurePercent) const {
  // Copying the shared pointer keeps one row alive and the same for both the gold and the weight.
  const auto fish = FishRow(fishId);
  FishingResultStats stats;
  stats.Points = points;
  stats.Gold = FishItemHelper::CalculateGold(fish->Rarity(), static_cast<double>(points));
  stats.Stars = FishItemHelper::CalculateStars(lurePercent);
  stats.Weight = FishItemHelper::CalculateWeight(*fish, lurePercent);
  return stats;
}

FishingResultStats FishingResultBalancingStorageProvider::CalculateFishingResultStats(int16_t fishId, double points, double comboCoef,
                                                                                     std::optional<double> lurePercent,
                                                                                     int16_t locationId) const {
  // With 90 points and a combo coefficient of 1.5 the result shows 60 points, and gold is computed
  // from those 60, while a missing percent is still computed from 90.
  const int32_t roundedPoints = NumberExt::RoundToInt(points / comboCoef);
  const double percent = lurePercent ? *lurePercent : CalculateLurePercent(points, fishId, locationId);
  return CalculateStats(fishId, roundedPoints, percent);
}

int32_t FishingResultBalancingStorageProvider::CalculateFishWeight(double points, int16_t fishId, int16_t locationId,
                                                                   std::optional<double> lurePercent) const {
  // Uses the same fallback as CalculateFishingResultStats, so equal inputs give the same weight in
  // both.
  const double percent = lurePercent ? *lurePercent : CalculateLurePercent(points, fishId, locationId);
  return FishItemHelper::CalculateWeight(*FishRow(fishId), percent);
}

int32_t StarBalancingStorageProvider::GeBlockedStarsStartIndex(int16_t lureLevel) const {
  if (lureLevel < 1) return 0;
  // Single precision throughout, in this order: the result screen's locks
  // must agree with the reach the server computes.
  const float percentMax = Grids::LurePercentGSI::Instance()->Get(lureLevel)->PercentMax();
  const int16_t bonus = Grids::BaitRadarGSI::Instance()->Get(BaitRadarIndex)->Bonus();
  const Grids::BoosterGRSI* weight = nullptr;
  for (const auto& [key, row] : Grids::BoosterGSI::Instance()->Values())
    if (row->Type() == Enums::BoosterTypeEnum::Weight) {
      // The first Weight booster in table order decides; further ones are not combined with it.
      // The pointer is borrowed from the table's row.
      weight = row.get();
      break;
    }
  if (!weight) throw platform::InvalidOperationException("Sequence contains no matching element");
  // The bonus is in percent and the booster's effect is a factor: a maximum of 40, a bonus of 25
  // and an effect of 1.5 give about 40 * 1.25 * 1.5 = 75.
  const float reach = (percentMax * (1.0f + static_cast<float>(bonus) * PercentToFloatMult)) * weight->EffectValue();
  // The first threshold above the reach ends the search, so the rows must come in ascending order.
  // With a reach of 75 and thresholds 20, 50 and 80 for stars 1 to 3, star 3 stops it and the
  // result is 2. A threshold equal to the reach counts as attained.
  for (const auto& [star, row] : Grids::Coefs::FishStarsPercentageGSI::Instance()->Values())
    if (row->LurePercentage() > reach) return star - 1;
  return 2147483647;
}

float RarityCoefficients::PointsCoeff() const { return _row->PointsCoef(); }
float RarityCoefficients::GoldCoeff() const { return _row->GoldCoef(); }

std::shared_ptr<const RarityCoefficients> RarityBalancingStorageProvider::GetRarityCoefficients(ItemRarity rarity) const {
  return std::make_shared<RarityCoefficients>(Grids::Coefs::RarityCoefsGSI::Instance()->Get(rarity));
}

ItemRarity RarityBalancingStorageProvider::GetRarityById(int32_t id) const {
  // Id 258 reads row 2. The answer is the row's rarity column, not the id cast to the enum.
  return Grids::Items::RarityGSI::Instance()->Get(static_cast<uint8_t>(id))->Rarity();
}

}  // namespace game::services::balancing
