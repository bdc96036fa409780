#pragma once
// Makes each rival with the factory of its kind. The kind factories share one
// generator, seeded from the time unless a test gives the seed, and draw from
// it a seed for each bot's own generator.
#include <cstdint>
#include <map>
#include <memory>

#include "game/features/daily_challenge/bots/daily_challenge_bot_base.h"
#include "platform/di/dependencies.h"

namespace game::features::daily_challenge {

class IDailyChallengeConfigsProvider;

class DailyChallengeKindBotFactory : public IDailyChallengeBotFactory {
 protected:
  DailyChallengeKindBotFactory(std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider, std::shared_ptr<BotRandom> random);
  std::unique_ptr<BotRandom> NextBotRandom();

  const std::shared_ptr<IDailyChallengeConfigsProvider> _configsProvider;

 private:
  const std::shared_ptr<BotRandom> _random;
};

class DailyChallengeOutcastBotFactory final : public DailyChallengeKindBotFactory {
 public:
  DailyChallengeOutcastBotFactory(std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider, std::shared_ptr<BotRandom> random)
      : DailyChallengeKindBotFactory(std::move(configsProvider), std::move(random)) {}
  std::unique_ptr<IDailyChallengeBot> CreateFromConfiguration(const DailyChallengeBotConfiguration& configuration) override;
};

class DailyChallengeLazyboyBotFactory final : public DailyChallengeKindBotFactory {
 public:
  DailyChallengeLazyboyBotFactory(std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider, std::shared_ptr<BotRandom> random)
      : DailyChallengeKindBotFactory(std::move(configsProvider), std::move(random)) {}
  std::unique_ptr<IDailyChallengeBot> CreateFromConfiguration(const DailyChallengeBotConfiguration& configuration) override;
};

class DailyChallengeRivalBotFactory final : public DailyChallengeKindBotFactory {
 public:
  DailyChallengeRivalBotFactory(std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider, std::shared_ptr<BotRandom> random)
      : DailyChallengeKindBotFactory(std::move(configsProvider), std::move(random)) {}
  std::unique_ptr<IDailyChallengeBot> CreateFromConfiguration(const DailyChallengeBotConfiguration& configuration) override;
};

class DailyChallengeAbstractBotFactory final : public IDailyChallengeBotFactory {
 public:
  using Dependencies = platform::di::Deps<IDailyChallengeConfigsProvider>;
  using Interfaces = platform::di::Contracts<IDailyChallengeBotFactory>;

  explicit DailyChallengeAbstractBotFactory(std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider);
  DailyChallengeAbstractBotFactory(std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider, uint64_t seed);

  // A kind without a factory throws KeyNotFoundException
  // "Can not create a bot of type <kind>, no factory provided".
  std::unique_ptr<IDailyChallengeBot> CreateFromConfiguration(const DailyChallengeBotConfiguration& configuration) override;

 private:
  const std::shared_ptr<BotRandom> _random;
  std::map<DailyChallengeBotType, std::unique_ptr<IDailyChallengeBotFactory>> _factories;
};

}  // namespace game::features::daily_challenge
