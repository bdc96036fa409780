/*
 * Builds a championship in three stages: look up the event's config and prizes, reshape the
 * record's fish and bot lists into the factory's inputs, then publish the result and initialise
 * the bots. The checks made here come before the publish, so a throw from them leaves the current
 * championship as it was. Nothing is kept between calls but the collaborators.
 */
#include "game/features/championship/systems/championship_start_system.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/features/championship/championship_factory.h"
#include "game/features/championship/data/championship_data.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/championship/championship_balancing_storage_provider.h"
#include "libs/foundation/custom_date.h"
#include "platform/system/exceptions.h"

namespace game::features::championship {

using ::Common::Base::Types::Structs::ChampionshipEventId;
using ::Common::Protocol::Data::ChampionshipBotDTO;
using ::Common::Protocol::Data::ChampionshipEventDataDTO;
using ::Common::Protocol::Data::ChampionshipTargetFishDTO;
using Orvendal::Common::CustomDate;

ChampionshipStartSystem::ChampionshipStartSystem(std::shared_ptr<services::balancing::IChampionshipBalancingProvider> championshipBalancing,
                                                 std::shared_ptr<services::balancing::IRodBalancingProvider> rodBalancing,
                                                 std::shared_ptr<ChampionshipFactory> factory,
                                                 std::shared_ptr<IChampionshipBotFactory> botFactory,
                                                 std::shared_ptr<IChampionshipBotsSystem> botsSystem,
                                                 std::shared_ptr<IChampionshipData> championshipData)
    : _championshipBalancing(std::move(championshipBalancing)),
      _rodBalancing(std::move(rodBalancing)),
      _factory(std::move(factory)),
      _botFactory(std::move(botFactory)),
      _botsSystem(std::move(botsSystem)),
      _championshipData(std::move(championshipData)) {}

void ChampionshipStartSystem::StartChampionship(const ChampionshipEventDataDTO& championshipEvent) {
  const ChampionshipEventId eventId = championshipEvent.ChampionshipEventId;
  const services::balancing::ChampionshipConfig config = _championshipBalancing->GetChampionship(eventId);

  // One prize per reward row, in row order, taken from the row's first item; further items are not
  // used.
  std::vector<ItemValue> prizes;
  for (const auto& row : _championshipBalancing->GetChampionshipRewards(eventId)) {
    if (row.Rewards.empty())
      throw platform::InvalidOperationException("Championship " + std::to_string(eventId.Id) + " has a reward row without items");
    prizes.push_back(row.Rewards.front());
  }

  // A record without one of the lists counts as having an empty one. These are static so that the
  // references below bind to a living vector without a copy.
  static const std::vector<ChampionshipTargetFishDTO> noFishes;
  static const std::vector<ChampionshipBotDTO> noBots;
  const auto& fishes = championshipEvent.TargetFishes ? *championshipEvent.TargetFishes : noFishes;
  const auto& botRecords = championshipEvent.Bots ? *championshipEvent.Bots : noBots;

  std::vector<int16_t> fishesId;
  std::vector<std::pair<int16_t, int32_t>> playerFishStats;
  // Summed in 64 bits so that the range check below sees the true total: two fish at 2,000,000,000
  // points make 4,000,000,000, above the 2,147,483,647 limit, and throw instead of wrapping in the
  // later cast.
  int64_t playerScore = 0;
  for (const auto& fish : fishes) {
    fishesId.push_back(fish.TargetFishId);
    playerFishStats.emplace_back(fish.TargetFishId, fish.UserMaxFishPoints);
    playerScore += fish.UserMaxFishPoints;
  }
  if (playerScore > std::numeric_limits<int32_t>::max() || playerScore < std::numeric_limits<int32_t>::min())
    throw platform::OverflowException();

  // Both lists pair a bot number with its data, in the record's order. A vector keeps a repeated
  // number for the factory to see, where a map would merge it.
  std::vector<std::pair<uint8_t, UserInfoBlock>> bots;
  std::vector<std::pair<uint8_t, int32_t>> scores;
  for (const auto& bot : botRecords) {
    bots.emplace_back(bot.BotNumber,
                      UserInfoBlock{bot.Name.value_or(std::string()), bot.AvatarId, bot.CountryId, _rodBalancing->GetRodInformation(bot.RodId)});
    scores.emplace_back(bot.BotNumber, bot.Points);
  }

  Championship championship = _factory->CreateChampionship(
      eventId.Id, championshipEvent.StartTime, config.Name, CustomDate::DateTimeFromSeconds(championshipEvent.StartTime),
      CustomDate::DateTimeFromSeconds(championshipEvent.FinishTime), fishesId, prizes, bots, scores, static_cast<int32_t>(playerScore),
      playerFishStats);
  // Published before the bots are initialised, so that a score update for them can find their
  // entries: UpdateBotsScores skips numbers missing from the current map.
  _championshipData->SetCurrentChampionship(std::move(championship));
  _botsSystem->InitialiseBots(_botFactory->CreateBots(botRecords, championshipEvent));
}

}  // namespace game::features::championship
