#pragma once
// What a fishing round says about its fish: the hooked fish, a finished
// pull, the sonar's fish and a scripted fish, as plain values; a change is
// a copy. FishExtension turns the server's transfer records and the rows of
// the scripted schedule into them.
#include <cstdint>
#include <memory>
#include <optional>

namespace Common::Protocol::Data {
struct FishStatsDTO;
struct FishRewardsDTO;
}  // namespace Common::Protocol::Data
namespace Common::Storage::GridStorageItems {
class HardcodeFishingSchedulerGRSI;
}  // namespace Common::Storage::GridStorageItems

namespace game::player_state {

struct FishStats {
  int16_t FishId = 0;
  int32_t Weight = 0;
  int32_t Length = 0;
  // Before the round's health coefficient.
  int32_t Hp = 0;
  double Points = 0;
  bool IsAggressive = false;
  double SimilarFishChance = 0;
  // Scripted fish only: at or below this radar probability the aim fails.
  float AimFailProbability = 0;
  // Scripted fish: the schedule row caught when the aim fails.
  int16_t HardcodeSchedulerId = 0;
  std::optional<double> LurePercent;

  FishStats WithFishId(int16_t fishId) const {
    FishStats copy = *this;
    copy.FishId = fishId;
    return copy;
  }
  bool operator==(const FishStats&) const = default;
};

struct FishRewards {
  double Points = 0;
  int32_t Gold = 0;
  uint8_t Stars = 0;
  // Stars beyond the player's previous record for this fish.
  uint8_t NewStars = 0;
  std::optional<double> NewLurePercent;

  FishRewards WithNewStars(uint8_t newStars) const {
    FishRewards copy = *this;
    copy.NewStars = newStars;
    return copy;
  }
  bool operator==(const FishRewards&) const = default;
};

struct FishRadarStats {
  int16_t FishId = 0;
  int32_t Points = 0;
  bool operator==(const FishRadarStats&) const = default;
};

class Fish {
 public:
  Fish(int16_t bestFishId, FishStats stats, FishRewards rewards)
      : BestFishId(bestFishId), Stats(stats), Rewards(rewards) {}

  Fish WithFishId(int16_t fishId) const { return Fish(BestFishId, Stats.WithFishId(fishId), Rewards); }
  Fish WithNewStars(uint8_t newStars) const { return Fish(BestFishId, Stats, Rewards.WithNewStars(newStars)); }

  // The fish under which the catch counts in the player's records.
  const int16_t BestFishId;
  const FishStats Stats;
  const FishRewards Rewards;
};

struct FishExtension {
  // A server fish: no aim-fail probability, alternative row 1.
  static FishStats ToStats(const Common::Protocol::Data::FishStatsDTO& dto);
  static FishStats ToStats(const Common::Storage::GridStorageItems::HardcodeFishingSchedulerGRSI& row);
  static Fish ToFishModel(const Common::Storage::GridStorageItems::HardcodeFishingSchedulerGRSI& row);
  static FishRewards ToRewards(const Common::Protocol::Data::FishRewardsDTO& dto);
  // Without the lure percent.
  static std::shared_ptr<Common::Protocol::Data::FishStatsDTO> ToStatsDTO(const FishStats& stats);
  static std::shared_ptr<Common::Protocol::Data::FishRewardsDTO> ToRewardsDTO(const FishRewards& rewards);
};

}  // namespace game::player_state
