/*
 * Abstracts where the bots' score tuning, their timing and the rush threshold come from, so
 * callers depend on an interface and not on table classes.
 */
#pragma once
// The daily challenge's tuning values from the balance tables.
#include <cstdint>

#include "game/features/daily_challenge/daily_challenge_records.h"
#include "libs/game_utils/range.h"
#include "platform/system/date_time.h"

namespace game::features::daily_challenge {

class IDailyChallengeConfigsProvider {
 public:
  virtual ~IDailyChallengeConfigsProvider() = default;
  // A fraction, not a percentage: the storage-backed provider divides the table's percent by 100
  // before returning it.
  virtual double GetBotPointVariation() const = 0;
  virtual double GetEnemyBotScoreVariation() const = 0;
  virtual platform::TimeSpan GetBotScoreGainPeriod() const = 0;
  virtual platform::TimeSpan GetBotSimulationGranularity() const = 0;
  virtual Quellbay::Utils::ValueRange<int32_t> GetBotInitialScoreRange(DailyChallengeBotType botType) const = 0;
  virtual Quellbay::Utils::ValueRange<int32_t> GetBotSimulatedScoreRange(DailyChallengeBotType botType) const = 0;
  // The storage-backed provider ignores botType here and returns a range with two equal ends,
  // which amounts to a fixed gain.
  virtual Quellbay::Utils::ValueRange<int32_t> GetBotGainedScoreRange(DailyChallengeBotType botType) const = 0;
  virtual Quellbay::Utils::ValueRange<platform::TimeSpan> GetBotSlackTimeRange() const = 0;
  virtual int32_t GetRushMechanicThreshold() const = 0;
};

}  // namespace game::features::daily_challenge
