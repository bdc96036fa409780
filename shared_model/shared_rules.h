#pragma once
// Small rules the server computes alike: leaderboard places, the duel chest
// steps, area exploration, the client's version text, ages and the scripted
// catches. Results the server states stay as it states them, odd or not.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libs/serializer/collection_types.h"
#include "shared_model/enums/shared_enums.h"
#include "shared_model/structs/key_structs.h"

namespace Common::Storage::GridStorageItems {
class DuelAccumulativeRewardGRSI;
}

namespace Common::Logic::Helpers {

class LeaderboardHelper {
 public:
  // 1-based; ties take the lowest of their places; a score not listed gives 0.
  static int32_t GetUserPlaceInLeaderboard(const std::vector<int32_t>& leaderboardPoints, int32_t userPoints);

  // Higher score first, then lower id. Score is (id, points).
  class ChampionshipScoreComparer {
   public:
    using Score = std::pair<int64_t, int32_t>;
    int32_t Compare(const Score& x, const Score& y) const;
    bool operator()(const Score& x, const Score& y) const { return Compare(x, y) < 0; }
  };
};

class ChestsHelper {
 public:
  // At most one step per call; 0 when the wins earn none.
  static int16_t GetDuelAccumulativeReward(int32_t winsCount, int32_t receivedCount, int32_t& newCounter);
  static std::shared_ptr<Storage::GridStorageItems::DuelAccumulativeRewardGRSI> GetNextDuelAccumulativeReward(
      int32_t receivedCount);

  // Hard currency to open a chest now: the single-precision product, halves to
  // even. A product outside 32 bits throws platform::OverflowException.
  static int32_t GetAccelerationPrice(float pricePerSecond, int32_t secondsLeft);
  // A chest outside the slots is priced over its whole duration, cut toward
  // zero; a product that is no 32-bit number (infinite, NaN, out of range)
  // gives the smallest one, as the unchecked conversion always did.
  static int32_t GetNonListedPrice(float pricePerSecond, int32_t totalUnlockSeconds);
  // The minimum holds only for a chest with an unlock time; one without keeps
  // its price, even 0.
  static int32_t ApplyMinimumPrice(int32_t price, int32_t totalUnlockSeconds, int32_t minimumPrice);
  // What one ad speed-up takes off: the full duration times the factor (the
  // float widened to double), rounded up to whole hours, in seconds.
  static int64_t GetAdSpeedUpSeconds(int32_t fullUnlockSeconds, float factor);
};

class AreaExploringBarHelper {
 public:
  // Probability to how many fish of it; summed in the map's order.
  using FishCounts = ::Orvendal::Types::Dictionary<uint8_t, int32_t>;

  static float CalculateAreaExploreBarProgress(int16_t locationId, const FishCounts& userFishesProbability);
  static float CalculateProgress(const FishCounts& probabilities);
  static float CalculateRodDamage(int16_t locationId, Base::Types::Structs::ItemLevel rod, float areaExploreBarProgress);
};

class ClientVersionHelper {
 public:
  // "1.4.2.2_beta" gives "1.4.2" and Android. Non-numeric platform text throws FormatException.
  static void Parse(const std::optional<std::string>& appVersion, std::optional<std::string>& clientVersion,
                    Base::Types::Enums::DevicePlatformType& devicePlatformType);
};

class TimeHelper {
 public:
  // Whole years of 365 days from the game clock.
  static uint8_t GetAge(int32_t timeInSeconds);
  // Years of 356 days: not the inverse of GetAge, as on the server.
  static int32_t FromAge(uint8_t age);
};

class TutorialHelper {
 public:
  static bool CheckTutorialPassed(const Base::Types::Structs::ItemValue& item,
                                  Base::Types::Enums::TutorialPassingType tutorialType);
};

class HardcodedFishHelper {
 public:
  static int16_t DetermineCorrectFishId(int16_t fishId, int16_t bestFishId, int16_t lureId);
  static int16_t DetermineCorrectStarsId(int16_t fishId, int16_t bestFishId, int16_t lureId);
};

}  // namespace Common::Logic::Helpers
