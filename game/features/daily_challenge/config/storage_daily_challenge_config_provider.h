#pragma once
// The daily challenge's tuning values, read from the balance tables anew on
// every call. A missing row reads the table's default row; a bot type missing
// from a per-type map of hourly catch-up gains throws KeyNotFoundException.
#include "game/features/daily_challenge/config/daily_challenge_configs_provider_face.h"
#include "platform/di/dependencies.h"

namespace game::features::daily_challenge {

class StorageDailyChallengeConfigProvider final : public IDailyChallengeConfigsProvider {
 public:
  using Interfaces = platform::di::Contracts<IDailyChallengeConfigsProvider>;

  double GetBotPointVariation() const override;
  double GetEnemyBotScoreVariation() const override;
  platform::TimeSpan GetBotScoreGainPeriod() const override;
  platform::TimeSpan GetBotSimulationGranularity() const override;
  Quellbay::Utils::ValueRange<int32_t> GetBotInitialScoreRange(DailyChallengeBotType botType) const override;
  Quellbay::Utils::ValueRange<int32_t> GetBotSimulatedScoreRange(DailyChallengeBotType botType) const override;
  Quellbay::Utils::ValueRange<int32_t> GetBotGainedScoreRange(DailyChallengeBotType botType) const override;
  Quellbay::Utils::ValueRange<platform::TimeSpan> GetBotSlackTimeRange() const override;
  int32_t GetRushMechanicThreshold() const override;
};

}  // namespace game::features::daily_challenge
