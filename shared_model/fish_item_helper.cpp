/*
 * Computes a caught fish's weight, length, health, stars, gold and catch chance, mostly from
 * lurePercent, a fraction in which 1 stands for the top of a range. CalculateLurePercent derives
 * such a fraction from points, and the range methods share FromRange, which rounds through
 * NumberExt::RoundToInt. Coefficients and thresholds come from the storage tables' singletons, so
 * those tables must be filled before the methods that read them are called. The class keeps no
 * state of its own; only IsFishAggressive depends on a random draw.
 */
#include "shared_model/fish_item_helper.h"

#include <cmath>

#include "libs/foundation/custom_random.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/fish_tables_3.h"
#include "shared_model/storage/item_tables_1.h"

namespace Common::Logic::Helpers {
namespace {

using Grids::Coefs::FishStarsPercentageGSI;
using Grids::Coefs::RarityCoefsGSI;

// Max - Min wraps as the server's unchecked 32-bit subtraction does.
int32_t FromRange(int32_t min, int32_t max, double lurePercent) {
  const auto span = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
  // With a range of 100 to 300 and lurePercent 0.25 the offset is 200 * 0.25 = 50 and the result
  // 150. The percentage is not clamped, so 1.5 gives 400, beyond the maximum.
  const double offset = static_cast<double>(span) * lurePercent;
  return NumberExt::RoundToInt(static_cast<double>(min) + offset);
}

}  // namespace

// Splits off the fraction to find exact halves, then rounds other values to the nearest whole. An
// infinite input makes the fraction NaN, fails the half test and passes through floor or ceil
// unchanged to the checks below.
int32_t NumberExt::RoundToInt(double value) {
  const double whole = std::trunc(value);
  const double fraction = value - whole;
  double rounded;
  if (value >= 0) {
    // An exact half goes to the even neighbour: 2.5 stays at 2, while 3.5 becomes 4.
    if (fraction == 0.5) rounded = std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
    else rounded = std::floor(value + 0.5);
  } else {
    // The mirror image for negatives: -2.5 gives -2 and -3.5 gives -4.
    if (fraction == -0.5) rounded = std::fmod(whole, 2.0) == 0 ? whole : whole - 1;
    else rounded = std::ceil(value - 0.5);
  }
  // These checks must come before the cast, because converting NaN or an out-of-range double to
  // int32_t is undefined in C++. NaN is tested first, as it would fail the comparisons that
  // follow.
  if (std::isnan(rounded)) return 0;
  if (rounded == INFINITY) return INT32_MIN;
  if (rounded > 2147483647.0) return INT32_MAX;
  if (rounded < -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(rounded);
}

int32_t FishItemHelper::CalculateWeight(const Grids::IWeightRange& range, double lurePercent) {
  return FromRange(range.MinWeight(), range.MaxWeight(), lurePercent);
}

int32_t FishItemHelper::CalculateLenght(const Grids::ILengthRange& range, double lurePercent) {
  return FromRange(range.MinLength(), range.MaxLength(), lurePercent);
}

int32_t FishItemHelper::CalculateHP(const Grids::IHealthRange& fish, double lurePercent) {
  return FromRange(fish.MinHP(), fish.MaxHP(), lurePercent);
}

// Scans the whole table and keeps the highest star count whose threshold is reached, so row order
// does not matter. With thresholds of 0.5 for two stars and 0.9 for three, 0.7 gives 2. If no row
// qualifies the result is 1.
uint8_t FishItemHelper::CalculateStars(double lurePercent) {
  int32_t best = 1;
  for (const auto& [stars, row] : FishStarsPercentageGSI::Instance()->Values())
    if (static_cast<double>(row->LurePercentage()) <= lurePercent && stars > best) best = stars;
  return static_cast<uint8_t>(best);
}

// The coefficient divides, so a larger one means less gold: 10 points with a coefficient of 4 give
// 2.5, which rounds to 2. The rarity needs a row in the table.
int32_t FishItemHelper::CalculateGold(Enums::ItemRarity caughtFishRarity, double points) {
  const float goldCoef = RarityCoefsGSI::Instance()->Get(caughtFishRarity)->GoldCoef();
  return NumberExt::RoundToInt(points / static_cast<double>(goldCoef));
}

double FishItemHelper::CalculateLurePercent(double points, float basePoints, float locationCoef, float pointsCoef) {
  // The product is built in float, in this order, and widened only for the division. Multiplying
  // in double or regrouping the factors could change the last bits.
  float divisor = basePoints * locationCoef;
  divisor = divisor * pointsCoef;
  return points / static_cast<double>(divisor);
}

double FishItemHelper::CalculateComboPointsCoefficient(double combo, int16_t rodId) {
  const auto rod = Grids::RodGSI::Instance()->Get(Structs::ItemTypeItemId(Enums::ItemType::Rod, rodId));
  const auto config = Grids::ComboConfigGSI::Instance()->Get(rod->ComboConfigId());
  // Grows linearly with the combo up to the rod's limit: a coefficient of 0.5 and a combo of 3
  // give 2.5, which a limit of 2 cuts to 2.
  const double value = 1.0 + static_cast<double>(config->Coefficient()) * combo;
  const double limit = config->PointsCoeffLimit();
  return value > limit ? limit : value;
}

double FishItemHelper::CalculateFishChance(int32_t probSum, int32_t caughtFishLureValue,
                                           uint8_t caughtFishProbabilityInPercent, double lurePercent,
                                           float lurePercentMax, float lurePercentMin,
                                           const std::vector<const Grids::IProbability*>& fishProbabilities,
                                           const BoosterStats& boosterStatDict, float lureProbability) {
  if (probSum == 0) probSum = CalculateProbSum(fishProbabilities);
  // A Chance booster replaces the lure's probability instead of multiplying it, and takes
  // precedence over the share worked out for a lure value of 0. Otherwise the lureProbability
  // argument stands.
  float probability = lureProbability;
  if (const float* chance = boosterStatDict.Find(Enums::BoosterTypeEnum::Chance)) {
    probability = *chance;
  } else if (caughtFishLureValue == 0) {
    const float share = static_cast<float>(probSum) / static_cast<float>(caughtFishProbabilityInPercent);
    probability = share / 100.0f;
  }
  double remaining = static_cast<double>(lurePercentMax) - lurePercent;
  // Applies at or beyond the maximum; written as a negated test, it also catches NaN. The small
  // remainder keeps the result from becoming zero or negative there.
  if (!(remaining > 0)) remaining = 0.005;
  // The two limits must differ, since their difference is the divisor. With limits 0.5 and 1,
  // lurePercent 0.75 and probability 0.5, the chance is 0.25 * 0.5 / 0.5 = 0.25.
  const float range = lurePercentMax - lurePercentMin;
  const double scaled = remaining * static_cast<double>(probability);
  return scaled / static_cast<double>(range);
}

double FishItemHelper::CalculateFishChance(int32_t probSum, int32_t caughtFishLureValue,
                                           uint8_t caughtFishProbabilityInPercent, double lurePercent,
                                           float lurePercentMax, float lurePercentMin, const FishRows& fishes,
                                           const BoosterStats& boosterStatDict, float lureProbability) {
  // Holds borrowed pointers: the shared pointers in fishes keep the rows alive during the call.
  // When probSum is already known the list stays empty, because the other overload will not read
  // it.
  std::vector<const Grids::IProbability*> probabilities;
  if (probSum == 0) {
    probabilities.reserve(fishes.size());
    for (const auto& [id, fish] : fishes) probabilities.push_back(fish.get());
  }
  return CalculateFishChance(probSum, caughtFishLureValue, caughtFishProbabilityInPercent, lurePercent, lurePercentMax,
                             lurePercentMin, probabilities, boosterStatDict, lureProbability);
}

int32_t FishItemHelper::CalculateProbSum(const std::vector<const Grids::IProbability*>& probabilities) {
  // Summing unsigned makes an overflow wrap instead of being undefined. An empty list gives 0.
  uint32_t sum = 0;
  for (const Grids::IProbability* fish : probabilities) sum += fish->Probability();
  return static_cast<int32_t>(sum);
}

bool FishItemHelper::IsFishAggressive(int16_t fishId) {
  const auto fish = Grids::FishGSI::Instance()->Get(Structs::ItemTypeItemId(Enums::ItemType::Fish, fishId));
  return IsFishAggressive(*fish);
}

// The comparison is strict, so a draw equal to the chance counts as not aggressive. Asking twice
// about the same fish may give different answers; keep the first result if it is needed again.
bool FishItemHelper::IsFishAggressive(const Grids::IFishGRSI& caughtFish) {
  return Orvendal::Common::CustomRandom::RandomRange() < static_cast<double>(caughtFish.AggressivenessChance());
}

}  // namespace Common::Logic::Helpers
