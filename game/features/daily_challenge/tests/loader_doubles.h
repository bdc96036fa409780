#pragma once
// Tuning values and rods set by hand for the loader's and the rivals' tests.
#include <map>
#include <string>
#include <vector>

#include "game/features/daily_challenge/config/daily_challenge_configs_provider_face.h"
#include "game/services/balancing/testing/no_rods.h"
#include "platform/system/exceptions.h"

namespace game::features::daily_challenge::testing {

using IntRange = Quellbay::Utils::ValueRange<int32_t>;
using SpanRange = Quellbay::Utils::ValueRange<platform::TimeSpan>;

// Each per-type value as the tables give it: a type without an entry in the
// catch-up map throws, as a type missing from the table's map does.
class SetConfigs final : public IDailyChallengeConfigsProvider {
 public:
  double PointVariation = 0.1;
  double EnemyVariation = 1.0;
  platform::TimeSpan GainPeriod = platform::TimeSpan::FromMinutes(15);
  platform::TimeSpan Granularity = platform::TimeSpan::FromHours(1);
  std::map<DailyChallengeBotType, IntRange> InitialRanges;
  std::map<DailyChallengeBotType, IntRange> SimulatedRanges;
  IntRange GainedRange{1, 1};
  SpanRange SlackRange{platform::TimeSpan::FromHours(2), platform::TimeSpan::FromHours(20)};
  int32_t RushThreshold = 3;

  double GetBotPointVariation() const override { return PointVariation; }
  double GetEnemyBotScoreVariation() const override { return EnemyVariation; }
  platform::TimeSpan GetBotScoreGainPeriod() const override { return GainPeriod; }
  platform::TimeSpan GetBotSimulationGranularity() const override { return Granularity; }
  IntRange GetBotInitialScoreRange(DailyChallengeBotType botType) const override {
    const auto found = InitialRanges.find(botType);
    return found == InitialRanges.end() ? IntRange{} : found->second;
  }
  IntRange GetBotSimulatedScoreRange(DailyChallengeBotType botType) const override {
    const auto found = SimulatedRanges.find(botType);
    if (found == SimulatedRanges.end()) throw platform::KeyNotFoundException();
    return found->second;
  }
  IntRange GetBotGainedScoreRange(DailyChallengeBotType) const override { return GainedRange; }
  SpanRange GetBotSlackTimeRange() const override { return SlackRange; }
  int32_t GetRushMechanicThreshold() const override { return RushThreshold; }
};

// Knows each rod by its id alone: "Rod <id>".
class NamedRods final : public services::balancing::testing::NoRods {
 public:
  player_state::RodInformation GetRodInformation(int16_t rodId) const override {
    player_state::RodInformation rod;
    rod.RodId = rodId;
    rod.Name = "Rod " + std::to_string(rodId);
    return rod;
  }
};

}  // namespace game::features::daily_challenge::testing
