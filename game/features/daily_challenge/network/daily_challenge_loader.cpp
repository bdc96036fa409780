/*
 * Fetches the challenge record, has the server update its state if there is none, and converts the
 * record for the rest of the feature. Loading runs in a fixed order: fetch, optional update with a
 * second fetch, null check, check of the tuning spans, conversion. The conversion joins three
 * sources for each rival: the server's record, the rod table and the score ranges for the rival's
 * type.
 */
#include "game/features/daily_challenge/network/daily_challenge_loader.h"

#include <utility>

#include "game/features/daily_challenge/config/daily_challenge_configs_provider_face.h"
#include "game/features/daily_challenge/network/daily_challenge_network_handler.h"
#include "game/services/balancing/balancing_families.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "shared_model/protocol/data/fishing_duel_records.h"

namespace game::features::daily_challenge {

using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;
using platform::async::Task;

DailyChallengeLoader::DailyChallengeLoader(std::shared_ptr<services::balancing::IRodBalancingProvider> rodBalancingProvider,
                                           std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider,
                                           std::shared_ptr<IDailyChallengeNetworkHandler> networkHandler)
    : _rodBalancingProvider(std::move(rodBalancingProvider)),
      _configsProvider(std::move(configsProvider)),
      _networkHandler(std::move(networkHandler)) {}

Task<DailyChallengeConfiguration> DailyChallengeLoader::LoadAsync() {
  std::shared_ptr<::Common::Protocol::Data::DailyChallengeDTO> challenge;
  // C++ does not allow co_await inside a catch handler, so the handler only notes the case and the
  // update runs after it.
  bool none = false;
  try {
    challenge = co_await _networkHandler->FetchDailyChallengeAsync(true);
  } catch (const NoDailyChallengeAvailableException&) {
    none = true;
  }
  if (none) {
    co_await ForceUpdateStateAsync();
    // With false, a challenge that is still missing is no longer turned into
    // NoDailyChallengeAvailableException, so there is one retry and no loop.
    challenge = co_await _networkHandler->FetchDailyChallengeAsync(false);
  }
  // Covers both fetches: a request may finish without an error and still bring no record, and the
  // conversion needs one to dereference.
  if (!challenge) throw platform::NullReferenceException();
  ReportEmptySpans();
  co_return DailyChallengeDtoAsConfiguration(*challenge);
}

Task<void> DailyChallengeLoader::ForceUpdateStateAsync() { co_await _networkHandler->ForceDailyChallengeStateUpdateAsync(); }

DailyChallengeConfiguration DailyChallengeLoader::DailyChallengeDtoAsConfiguration(
    const ::Common::Protocol::Data::DailyChallengeDTO& challenge) const {
  DailyChallengeConfiguration configuration;
  // Without a rival list the configuration is still built, with no bots.
  if (challenge.Bots) {
    configuration.Bots.reserve(challenge.Bots->size());
    for (const auto& bot : *challenge.Bots) {
      DailyChallengeBotConfiguration rival;
      rival.Id = bot.BotId;
      rival.BotType = bot.BotType;
      rival.IsEnemy = bot.IsEnemy;
      rival.RodId = bot.RodId;
      rival.UserInfo.Name = bot.Name.value_or(std::string{});
      rival.UserInfo.Avatar = bot.AvatarId;
      rival.UserInfo.Flag = bot.CountryId;
      rival.UserInfo.RodInformation = _rodBalancingProvider->GetRodInformation(bot.RodId);
      // The same base for every rival; what differs by type are the three ranges below.
      rival.BotPointsBase = challenge.BotPoints;
      rival.InitialScoreRange = _configsProvider->GetBotInitialScoreRange(bot.BotType);
      rival.SimulatedScoreGainRange = _configsProvider->GetBotSimulatedScoreRange(bot.BotType);
      rival.PeriodicScoreGainRange = _configsProvider->GetBotGainedScoreRange(bot.BotType);
      // Score and progress are passed on as the server stored them; nothing is simulated here.
      rival.StoredScore = bot.Points;
      rival.StoredProgress = bot.EnemyDuelsProgress;
      configuration.Bots.push_back(std::move(rival));
    }
  }
  configuration.StartedAt = CustomDate::DateTimeFromSeconds(challenge.StartedAt);
  // The one optional time; when absent, the field keeps its default instead of becoming a date
  // made from 0 seconds.
  if (challenge.UpdatedAt) configuration.UpdatedAt = CustomDate::DateTimeFromSeconds(*challenge.UpdatedAt);
  configuration.FinishesAt = CustomDate::DateTimeFromSeconds(challenge.FinishedAt);
  configuration.RushStartsAt = CustomDate::DateTimeFromSeconds(challenge.RushActivatedAt);
  configuration.RushCount = challenge.RushCount;
  return configuration;
}

// Only logs: a bad span does not stop the load, and the values are passed on unchanged.
void DailyChallengeLoader::ReportEmptySpans() const {
  const platform::TimeSpan period = _configsProvider->GetBotScoreGainPeriod();
  if (period <= platform::TimeSpan::Zero())
    Log::Error("Daily challenge: TimeRangeOfIncreaseRandomBotPointsInMinutes is {0} minutes; rivals gain no periodic points",
               period.TotalMinutes());
  const auto slack = _configsProvider->GetBotSlackTimeRange();
  // Equal ends count as empty too: 20h to 20h is reported, 20h to 22h is not.
  if (slack.Max <= slack.Min)
    Log::Error("Daily challenge: SlackFinishTime {0}h is not after SlackStartTime {1}h; fresh rivals start at 0 before it and at their "
               "late score after it",
               slack.Max.TotalHours(), slack.Min.TotalHours());
}

}  // namespace game::features::daily_challenge
