/*
 * Turns raw balance columns into the units callers expect: fractions, time spans and score ranges.
 * The getters are independent and keep no state, and most of them go through one helper that
 * fetches the bots' config row. The slack finish hour does double duty, as the end of the slack
 * range and as part of the key that finds a bot's starting points.
 */
#include "game/features/daily_challenge/config/storage_daily_challenge_config_provider.h"

#include "shared_model/storage/event_tables_1.h"
#include "shared_model/storage/event_tables_2.h"

namespace game::features::daily_challenge {

namespace Configs = ::Common::Storage::GridStorageItems::Configs;
namespace Rows = ::Common::Storage::GridStorageItems::DailyChallenge;
using Quellbay::Utils::ValueRange;

namespace {
// Dereferences without a null check, relying on the table handing out its default row when the
// real one is missing.
const Configs::DailyChallengeBotsConfigGRSI& BotsConfig() { return *Configs::DailyChallengeBotsConfigGSI::Value(); }
}  // namespace

double StorageDailyChallengeConfigProvider::GetBotPointVariation() const {
  // A table value of 25 becomes 0.25.
  return static_cast<double>(BotsConfig().BotPointsMeasurePercent()) / 100.0;
}

double StorageDailyChallengeConfigProvider::GetEnemyBotScoreVariation() const {
  // Passed on unscaled, with no division by 100 as in the bot point variation.
  return static_cast<double>(Rows::DailyChallengeEnemyInfoGSI::Value()->EnemyBotClosingIndex());
}

platform::TimeSpan StorageDailyChallengeConfigProvider::GetBotScoreGainPeriod() const {
  return platform::TimeSpan::FromMinutes(BotsConfig().TimeRangeOfIncreaseRandomBotPointsInMinutes());
}

// A constant, not a table read. The simulated gains are hourly amounts, so a different step here
// would need them rescaled.
platform::TimeSpan StorageDailyChallengeConfigProvider::GetBotSimulationGranularity() const { return platform::TimeSpan::FromHours(1); }

ValueRange<int32_t> StorageDailyChallengeConfigProvider::GetBotInitialScoreRange(DailyChallengeBotType botType) const {
  ::Common::Base::Types::Structs::BotPointsHour key;
  key.Type = botType;
  // With a finish hour of 8 the lookup is for (botType, 8), so changing that hour in the config
  // also needs start-point rows for the new hour.
  key.DelayInHours = BotsConfig().SlackFinishTime();
  const auto& row = *Rows::DailyChallengeBotStartPointsGSI::Instance()->Get(key);
  return {row.BotMinPoints(), row.BotMaxPoints()};
}

ValueRange<int32_t> StorageDailyChallengeConfigProvider::GetBotSimulatedScoreRange(DailyChallengeBotType botType) const {
  const auto& config = BotsConfig();
  return {config.MinAddingBotPointsPerHourOutGame().at(botType), config.MaxAddingBotPointsPerHourOutGame().at(botType)};
}

ValueRange<int32_t> StorageDailyChallengeConfigProvider::GetBotGainedScoreRange(DailyChallengeBotType) const {
  // A column value of 30 gives the range 30 to 30, whatever the bot type.
  const int32_t points = BotsConfig().RandomBotPointsToIncrease();
  return {points, points};
}

ValueRange<platform::TimeSpan> StorageDailyChallengeConfigProvider::GetBotSlackTimeRange() const {
  const auto& config = BotsConfig();
  return {platform::TimeSpan::FromHours(config.SlackStartTime()), platform::TimeSpan::FromHours(config.SlackFinishTime())};
}

int32_t StorageDailyChallengeConfigProvider::GetRushMechanicThreshold() const {
  return Configs::DailyChallengeConfigGSI::Value()->RushDuelsCount();
}

}  // namespace game::features::daily_challenge
