#pragma once
// The fish formulas the server computes too: each result must match its bits,
// so every step keeps the precision and order written out in the source.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "libs/serializer/collection_types.h"
#include "shared_model/enums/shared_enums.h"
#include "shared_model/storage/row_interfaces.h"
#include "shared_model/structs/key_structs.h"

namespace Common::Storage::GridStorageItems {
class FishGRSI;
}

namespace Common::Logic::Helpers {

namespace Enums = ::Common::Base::Types::Enums;
namespace Structs = ::Common::Base::Types::Structs;
namespace Grids = ::Common::Storage::GridStorageItems;

class NumberExt {
 public:
  // Nearest whole number, halves to even. Unlike the saturating rounding of
  // the foundation, positive infinity gives the minimum int, as on the server.
  static int32_t RoundToInt(double value);
};

class FishItemHelper {
 public:
  using BoosterStats = ::Orvendal::Types::Dictionary<Enums::BoosterTypeEnum, float>;
  using FishRows = std::vector<std::pair<Structs::ItemTypeItemId, std::shared_ptr<const Grids::FishGRSI>>>;

  static int32_t CalculateWeight(const Grids::IWeightRange& range, double lurePercent);
  static int32_t CalculateLenght(const Grids::ILengthRange& range, double lurePercent);
  static int32_t CalculateHP(const Grids::IHealthRange& fish, double lurePercent);
  static uint8_t CalculateStars(double lurePercent);
  static int32_t CalculateGold(Enums::ItemRarity caughtFishRarity, double points);
  static double CalculateLurePercent(double points, float basePoints, float locationCoef, float pointsCoef);
  static double CalculateComboPointsCoefficient(double combo, int16_t rodId);
  // The sequence is read only when probSum is 0.
  static double CalculateFishChance(int32_t probSum, int32_t caughtFishLureValue, uint8_t caughtFishProbabilityInPercent,
                                    double lurePercent, float lurePercentMax, float lurePercentMin,
                                    const std::vector<const Grids::IProbability*>& fishProbabilities,
                                    const BoosterStats& boosterStatDict, float lureProbability);
  static double CalculateFishChance(int32_t probSum, int32_t caughtFishLureValue, uint8_t caughtFishProbabilityInPercent,
                                    double lurePercent, float lurePercentMax, float lurePercentMin, const FishRows& fishes,
                                    const BoosterStats& boosterStatDict, float lureProbability);
  static int32_t CalculateProbSum(const std::vector<const Grids::IProbability*>& probabilities);
  // One draw from the shared random source each.
  static bool IsFishAggressive(int16_t fishId);
  static bool IsFishAggressive(const Grids::IFishGRSI& caughtFish);
};

}  // namespace Common::Logic::Helpers
