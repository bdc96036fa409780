/*
 * Turns the server's bot records into simulated bots, one per record and in the same order. For
 * each record it looks up the rod and the leaderboard row, scales the percent curve to shares, and
 * places the record's last change on the run's progress axis. The row's coefficient then decides
 * between a simple bot and a hunter.
 */
#include "game/features/championship/systems/championship_bot_factory.h"

#include <algorithm>
#include <utility>

#include "game/features/championship/systems/championship_bots.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/championship/championship_balancing_storage_provider.h"

namespace game::features::championship {

using ::Common::Protocol::Data::ChampionshipBotDTO;
using ::Common::Protocol::Data::ChampionshipEventDataDTO;

ChampionshipBotFactory::ChampionshipBotFactory(std::shared_ptr<services::balancing::IRodBalancingProvider> rodBalancing,
                                               std::shared_ptr<services::balancing::IChampionshipBalancingProvider> championshipBalancing)
    : _rodBalancing(std::move(rodBalancing)), _championshipBalancing(std::move(championshipBalancing)) {}

std::vector<std::shared_ptr<ChampionshipBotBase>> ChampionshipBotFactory::CreateBots(const std::vector<ChampionshipBotDTO>& championshipEventBots,
                                                                                     const ChampionshipEventDataDTO& championshipEventDto) const {
  std::vector<std::shared_ptr<ChampionshipBotBase>> bots;
  bots.reserve(championshipEventBots.size());
  for (const auto& bot : championshipEventBots) bots.push_back(CreateBotInstance(bot, championshipEventDto));
  return bots;
}

std::shared_ptr<ChampionshipBotBase> ChampionshipBotFactory::CreateBotInstance(const ChampionshipBotDTO& b,
                                                                               const ChampionshipEventDataDTO& e) const {
  UserInfoBlock userInfo{b.Name.value_or(std::string()), b.AvatarId, b.CountryId, _rodBalancing->GetRodInformation(b.RodId)};
  // One coefficient serves twice: it picks the bot's kind below and becomes the hunter's spread in
  // points.
  const int32_t hunterValue =
      _championshipBalancing->GetLeaderboard(::Common::Base::Types::Structs::ChampionshipLeaderboardIdBotId{b.LeaderboardId, b.BotStorageId})
          .BotHunterCoef;

  // The list exists even when the server sent no curve, so bots get an empty curve and never a
  // null one from here. Lists of unequal length are cut to the shorter: 4 times with 3 values give
  // 3 steps. A time of 25 with a value of 40 becomes {0.25, 0.4}.
  auto steps = std::make_shared<std::vector<ChampionshipBotStepConfiguration>>();
  if (b.BotStepTimePercentages && b.BotStepPercentages) {
    const size_t count = std::min(b.BotStepTimePercentages->size(), b.BotStepPercentages->size());
    for (size_t i = 0; i < count; ++i)
      steps->push_back({static_cast<float>((*b.BotStepTimePercentages)[i]) / TimeGranularity,
                        static_cast<float>((*b.BotStepPercentages)[i]) / GoalGranularity});
  }
  ChampionshipBotConfiguration configuration{b.BotNumber, std::move(userInfo), e.BotPointsGoal, std::move(steps), hunterValue};

  // With a start of 1000, a finish of 2000 and a change at 1250, the bot resumes at 0.25, so its
  // first tick also covers the steps passed since then. Nothing clamps the result: a change before
  // the start gives a negative progress.
  const int64_t duration = static_cast<int64_t>(e.FinishTime) - e.StartTime;
  // A run without length starts its bots at its beginning.
  const float initialProgress =
      duration == 0 ? 0.0f
                    : static_cast<float>(static_cast<int64_t>(b.ChangedAt) - e.StartTime) / static_cast<float>(duration);

  if (hunterValue <= 0) return std::make_shared<ChampionshipBotSimple>(std::move(configuration), b.Points, initialProgress);
  // The hunter's baseline sums UserMaxFishPoints over the target fishes, for example 300 + 450 =
  // 750, and is 0 without a fish list. The bot compares the next player score with it to notice an
  // overtake.
  int32_t playerScore = 0;
  if (e.TargetFishes)
    for (const auto& fish : *e.TargetFishes) playerScore += fish.UserMaxFishPoints;
  return std::make_shared<ChampionshipBotHunter>(std::move(configuration), b.Points, initialProgress, playerScore);
}

}  // namespace game::features::championship
