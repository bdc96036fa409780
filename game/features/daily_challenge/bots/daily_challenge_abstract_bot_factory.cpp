/*
 * Looks up the kind factory for a configuration's BotType and lets it build the bot from that
 * record plus settings read from the configs provider at that moment. A bot keeps its own copies
 * of those settings, so later provider values reach new bots and not existing ones. The kind
 * factories hold one generator between them, so for a given starting seed the order of creation
 * decides which seed each bot gets.
 */
#include "game/features/daily_challenge/bots/daily_challenge_abstract_bot_factory.h"

#include <cstdint>
#include <utility>

#include "game/features/daily_challenge/bots/daily_challenge_bots.h"
#include "game/features/daily_challenge/config/daily_challenge_configs_provider_face.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::features::daily_challenge {

using Orvendal::Common::CustomRandom;

DailyChallengeKindBotFactory::DailyChallengeKindBotFactory(std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider,
                                                           std::shared_ptr<BotRandom> random)
    : _configsProvider(std::move(configsProvider)), _random(std::move(random)) {}

// While use is in scope, the static RandomRange draws from the shared generator, so it must stay a
// named local that outlives the draw. The range starts at 0, so the widening cast to uint64_t has
// no negative number to sign-extend.
std::unique_ptr<BotRandom> DailyChallengeKindBotFactory::NextBotRandom() {
  const BotRandom::Use use(*_random);
  return std::make_unique<BotRandom>(static_cast<uint64_t>(CustomRandom::RandomRange(0, INT32_MAX)));
}

std::unique_ptr<IDailyChallengeBot> DailyChallengeOutcastBotFactory::CreateFromConfiguration(const DailyChallengeBotConfiguration& c) {
  const auto slack = _configsProvider->GetBotSlackTimeRange();
  const double variation = _configsProvider->GetBotPointVariation();
  return std::make_unique<DailyChallengeOutcastBot>(c.Id, c.UserInfo, c.BotPointsBase, variation, slack, NextBotRandom(), c.RodId,
                                                    c.StoredScore.value_or(0));
}

// StoredProgress is not handed on, as a Lazy bot makes no jumps. The 0 for a missing StoredScore
// also leaves the bot open to SimulateInitial, which refuses a score above 0.
std::unique_ptr<IDailyChallengeBot> DailyChallengeLazyboyBotFactory::CreateFromConfiguration(const DailyChallengeBotConfiguration& c) {
  const auto slack = _configsProvider->GetBotSlackTimeRange();
  const auto granularity = _configsProvider->GetBotSimulationGranularity();
  const auto period = _configsProvider->GetBotScoreGainPeriod();
  const double variation = _configsProvider->GetBotPointVariation();
  return std::make_unique<DailyChallengeLazyboyBot>(c.Id, c.UserInfo, c.BotPointsBase, variation, slack, c.InitialScoreRange, granularity,
                                                    c.SimulatedScoreGainRange, period, c.PeriodicScoreGainRange, NextBotRandom(), c.RodId,
                                                    c.StoredScore.value_or(0));
}

// variation spreads the worth of each bot point, while enemyVariation is a number of bot points
// that sets how far from the player an enemy lands. StoredProgress stays optional because the bot
// treats a missing value as no jumps left.
std::unique_ptr<IDailyChallengeBot> DailyChallengeRivalBotFactory::CreateFromConfiguration(const DailyChallengeBotConfiguration& c) {
  const auto slack = _configsProvider->GetBotSlackTimeRange();
  const double enemyVariation = _configsProvider->GetEnemyBotScoreVariation();
  const auto granularity = _configsProvider->GetBotSimulationGranularity();
  const auto period = _configsProvider->GetBotScoreGainPeriod();
  const double variation = _configsProvider->GetBotPointVariation();
  return std::make_unique<DailyChallengeRivalBot>(c.Id, c.UserInfo, c.BotPointsBase, variation, slack, c.InitialScoreRange, granularity,
                                                  c.SimulatedScoreGainRange, period, c.PeriodicScoreGainRange, c.IsEnemy, enemyVariation,
                                                  NextBotRandom(), c.RodId, c.StoredScore.value_or(0), c.StoredProgress);
}

DailyChallengeAbstractBotFactory::DailyChallengeAbstractBotFactory(std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider)
    : DailyChallengeAbstractBotFactory(std::move(configsProvider), static_cast<uint64_t>(platform::DeviceClock::UtcNow().Ticks())) {}

DailyChallengeAbstractBotFactory::DailyChallengeAbstractBotFactory(std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider,
                                                                   uint64_t seed)
    : _random(std::make_shared<BotRandom>(seed)) {
  // configsProvider is copied into each factory and not moved, since moving it into the first
  // would leave the next ones a null pointer.
  _factories.emplace(DailyChallengeBotType::Outcast, std::make_unique<DailyChallengeOutcastBotFactory>(configsProvider, _random));
  _factories.emplace(DailyChallengeBotType::Lazy, std::make_unique<DailyChallengeLazyboyBotFactory>(configsProvider, _random));
  _factories.emplace(DailyChallengeBotType::Rival, std::make_unique<DailyChallengeRivalBotFactory>(configsProvider, _random));
}

std::unique_ptr<IDailyChallengeBot> DailyChallengeAbstractBotFactory::CreateFromConfiguration(
    const DailyChallengeBotConfiguration& configuration) {
  const auto found = _factories.find(configuration.BotType);
  // The throw comes before a seed is drawn, so a failed request does not shift the seeds of later
  // bots.
  if (found == _factories.end())
    throw platform::KeyNotFoundException(platform::FormatText("Can not create a bot of type {0}, no factory provided", configuration.BotType));
  return found->second->CreateFromConfiguration(configuration);
}

}  // namespace game::features::daily_challenge
