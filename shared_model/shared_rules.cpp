/*
 * Holds the stateless game rules for leaderboards, chests, area progress, versions, ages,
 * tutorials and fish ids. The functions compute from their arguments, and some also read the
 * static storage tables or the current time. Rounding, float precision and overflow handling are
 * chosen function by function, because the results have to agree with the server. Changing a float
 * to a double or one rounding to another can therefore shift a price or progress value.
 */
#include "shared_model/shared_rules.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "libs/foundation/custom_date.h"
#include "libs/foundation/numbers_extensions.h"
#include "libs/serializer/text_parse.h"
#include "platform/system/date_time.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_4.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/rod_tables_2.h"

namespace Common::Logic::Helpers {

namespace Grids = Storage::GridStorageItems;
using Base::Types::Enums::DevicePlatformType;
using Orvendal::Common::CustomDate;

// Returns the 1-based place of the user's points in descending order. With ties the user gets the
// last of the equal places: for 50, 30, 30, 10 and 30 points the result is 3. If the points are
// not in the list the result is 0, so the user's own score must be among them.
int32_t LeaderboardHelper::GetUserPlaceInLeaderboard(const std::vector<int32_t>& leaderboardPoints,
                                                     int32_t userPoints) {
  std::vector<int32_t> sorted = leaderboardPoints;
  std::stable_sort(sorted.begin(), sorted.end(), std::greater<>());
  const auto last = std::find(sorted.rbegin(), sorted.rend(), userPoints);
  return static_cast<int32_t>(sorted.rend() - last);
}

// Orders higher points first and settles ties by the smaller first value, so two entries are equal
// only when both parts match.
int32_t LeaderboardHelper::ChampionshipScoreComparer::Compare(const Score& x, const Score& y) const {
  if (x.second != y.second) return x.second > y.second ? -1 : 1;
  return x.first < y.first ? -1 : x.first > y.first ? 1 : 0;
}

namespace {

// A zero step or an empty reward table throws as the server's integer division does.
int32_t RewardStep() {
  const int32_t step = Grids::DuelAccumulativeRewardConfigGSI::Value()->Step();
  if (step == 0) throw platform::DivideByZeroException();
  return step;
}

// Steps count from 0 and table keys from 1, and the table repeats from its start: with 5 rewards,
// step 7 gives 7 % 5 + 1 = key 3. Keys therefore have to run from 1 to the count without gaps.
std::shared_ptr<Grids::DuelAccumulativeRewardGRSI> RewardOfStep(int32_t step) {
  const auto rewards = Grids::DuelAccumulativeRewardGSI::Instance();
  const int32_t count = rewards->Count();
  if (count == 0) throw platform::DivideByZeroException();
  return rewards->Get(static_cast<uint8_t>(step % count + 1));
}

}  // namespace

// Grants at most one step per call. With a step of 10, 25 wins and 10 received, 2 full steps
// exceed 1, so the counter becomes 20 and the reward of step 1 is returned. Another call with 20
// received gives 0 and leaves the counter at 20.
int16_t ChestsHelper::GetDuelAccumulativeReward(int32_t winsCount, int32_t receivedCount, int32_t& newCounter) {
  const int32_t step = RewardStep();
  newCounter = receivedCount;
  const int32_t received = receivedCount / step;
  if (winsCount / step <= received) return 0;
  newCounter = static_cast<int32_t>(static_cast<uint32_t>(receivedCount) + static_cast<uint32_t>(step));
  return RewardOfStep(received)->ChestId();
}

// Shows the reward that comes next without looking at wins, so it does not tell whether that
// reward is already earned.
std::shared_ptr<Grids::DuelAccumulativeRewardGRSI> ChestsHelper::GetNextDuelAccumulativeReward(int32_t receivedCount) {
  return RewardOfStep(receivedCount / RewardStep());
}

int32_t ChestsHelper::GetAccelerationPrice(float pricePerSecond, int32_t secondsLeft) {
  // The product is made in float and only then widened. Halves go to the even number: 0.5 for 5
  // seconds is 2.5 and costs 2, while 7 seconds is 3.5 and costs 4.
  const double rounded = Quellbay::Utils::NumbersExtensions::RoundHalfToEven(
      static_cast<double>(pricePerSecond * static_cast<float>(secondsLeft)));
  // Written as a negated range test so that NaN, which fails both comparisons, throws as well.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw platform::OverflowException();
  return static_cast<int32_t>(rounded);
}

int32_t ChestsHelper::GetNonListedPrice(float pricePerSecond, int32_t totalUnlockSeconds) {
  const double product = static_cast<double>(pricePerSecond * static_cast<float>(totalUnlockSeconds));
  // Cuts toward zero instead of rounding, so 3.5 becomes 3. Values outside the range and NaN give
  // INT32_MIN instead of an exception; the check must come before the cast, which would be
  // undefined for them.
  if (!(product > -2147483649.0 && product < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(product);
}

// The minimum applies only when there is time to unlock: a price of 3 with a minimum of 5 becomes
// 5 for 60 seconds but stays 3 for 0.
int32_t ChestsHelper::ApplyMinimumPrice(int32_t price, int32_t totalUnlockSeconds, int32_t minimumPrice) {
  return totalUnlockSeconds >= 1 && price < minimumPrice ? minimumPrice : price;
}

int64_t ChestsHelper::GetAdSpeedUpSeconds(int32_t fullUnlockSeconds, float factor) {
  // A span times a factor keeps whole ticks, so the hours are counted from them.
  const double ticks = std::nearbyint(static_cast<double>(fullUnlockSeconds) * platform::TimeSpan::TicksPerSecond *
                                      static_cast<double>(factor));
  // Any started hour counts in full: 5400 seconds at factor 0.5 are 0.75 hours, which gives 3600
  // seconds.
  const double hours = std::ceil(ticks / static_cast<double>(platform::TimeSpan::TicksPerHour));
  return static_cast<int64_t>(hours) * 3600;
}

float AreaExploringBarHelper::CalculateProgress(const FishCounts& probabilities) {
  float progress = 0;
  for (const auto& [probability, count] : probabilities) {
    // Rarer fish weigh more: two fish of probability 10 and one of 4 give 0.2 + 0.25 = 0.45.
    const float weight = 1.0f / static_cast<float>(probability);
    progress = progress + weight * static_cast<float>(count);
  }
  return progress;
}

float AreaExploringBarHelper::CalculateAreaExploreBarProgress(int16_t locationId,
                                                              const FishCounts& userFishesProbability) {
  FishCounts all;
  for (const auto& [key, fish] : Grids::FishGSI::Instance()->Values())
    if (fish->LocationId() == locationId) ++all[fish->Probability()];
  // Both sums use the same weights, so the share is comparable: with fish of 10, 10 and 4 at the
  // location and one 10 caught, 0.1 / 0.45 gives 0.22.
  const float total = CalculateProgress(all);
  const float caught = CalculateProgress(userFishesProbability);
  const float share = caught / total;
  // Two decimals, halves to even, in double as the server rounds.
  const double hundredths = std::nearbyint(static_cast<double>(share) * 100.0);
  return static_cast<float>(hundredths / 100.0);
}

float AreaExploringBarHelper::CalculateRodDamage(int16_t locationId, Base::Types::Structs::ItemLevel rod,
                                                 float areaExploreBarProgress) {
  const auto damage = static_cast<float>(Grids::RodParameters::RodSpeedUpgradeGSI::Instance()->Get(rod)->Damage());
  const float coef = Grids::Location::LocationGSI::Instance()->Get(locationId)->AreaExploreBonusCoef();
  // The bonus is a fraction of the base damage: damage 100, coefficient 0.5 and progress 0.4 give
  // 120.
  const float bonus = coef * areaExploreBarProgress;
  return damage + bonus * damage;
}

void ClientVersionHelper::Parse(const std::optional<std::string>& appVersion, std::optional<std::string>& clientVersion,
                                DevicePlatformType& devicePlatformType) {
  // Both outputs are cleared first, so every early return leaves no version and platform None.
  clientVersion.reset();
  devicePlatformType = DevicePlatformType::None;
  if (!appVersion) return;
  const std::string_view version = std::string_view(*appVersion).substr(0, appVersion->find('_'));
  const size_t dot = version.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == version.size()) return;
  const auto platform = Orvendal::ByteParser::TextParse::ParseInteger<int32_t>(version.substr(dot + 1));
  clientVersion = std::string(version.substr(0, dot));
  devicePlatformType = static_cast<DevicePlatformType>(static_cast<uint8_t>(platform));
}

uint8_t TimeHelper::GetAge(int32_t timeInSeconds) {
  const auto elapsed =
      static_cast<int32_t>(static_cast<uint32_t>(CustomDate::Now()) - static_cast<uint32_t>(timeInSeconds));
  // Whole years of 365 days (8760 hours), rounded down.
  return static_cast<uint8_t>(elapsed / 3600 / 8760);
}

int32_t TimeHelper::FromAge(uint8_t age) {
  const uint32_t span = uint32_t{age} * 356u * 86400u;
  return static_cast<int32_t>(static_cast<uint32_t>(CustomDate::Now()) - span);
}

bool TutorialHelper::CheckTutorialPassed(const Base::Types::Structs::ItemValue& item,
                                         Base::Types::Enums::TutorialPassingType tutorialType) {
  const auto type = static_cast<int32_t>(tutorialType);
  // All bits of the type must be set: a value of 5 passes type 4 but not type 2.
  return (item.Value & type) == type;
}

// Takes the first positive id of fish and lure, and the best fish as the last resort.
int16_t HardcodedFishHelper::DetermineCorrectFishId(int16_t fishId, int16_t bestFishId, int16_t lureId) {
  if (fishId > 0) return fishId;
  return lureId > 0 ? lureId : bestFishId;
}

// Differs from the fish rule only when fishId is positive: for fish 7, best 3 and lure 5 the fish
// id is 7, but the stars id is 3.
int16_t HardcodedFishHelper::DetermineCorrectStarsId(int16_t fishId, int16_t bestFishId, int16_t lureId) {
  return fishId <= 0 && lureId > 0 ? lureId : bestFishId;
}

}  // namespace Common::Logic::Helpers
