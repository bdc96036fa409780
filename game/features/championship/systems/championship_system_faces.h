#pragma once
// The championship's systems as the others and the start-up reach them.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/features/championship/championship_records.h"
#include "platform/async/task.h"
#include "platform/system/event.h"
#include "shared_model/protocol/data/championship_quest_records.h"

namespace game::features::championship {

class ChampionshipBotBase;

// (bot number, score)
using BotScoreLookup = std::pair<uint8_t, int32_t>;

// Initialised once by the start-up step.
class ISystemInitialisable {
 public:
  virtual ~ISystemInitialisable() = default;
  virtual void Initialise() = 0;
};

class IChampionshipStartSystem {
 public:
  virtual ~IChampionshipStartSystem() = default;
  // Builds the championship, publishes it and starts its bots; sends nothing.
  virtual void StartChampionship(const ::Common::Protocol::Data::ChampionshipEventDataDTO& championshipEvent) = 0;
};

class IChampionshipLifecycleSystem : public ISystemInitialisable {
 public:
  // Creates the championship on the server and starts it.
  virtual platform::async::Task<void> StartNewChampionshipAsync(uint8_t championshipEventId) = 0;
};

class IChampionshipLocalTriggerSystem : public ISystemInitialisable {
 public:
  platform::Event<uint8_t> ChampionshipTriggeredEvent;
};

class IChampionshipSchedulingSystem {
 public:
  virtual ~IChampionshipSchedulingSystem() = default;
  // The start-up step's one call; the same as the initialisable face's.
  virtual void Initialise() = 0;
  platform::Event<> ChampionshipStartEvent;
  platform::Event<> ChampionshipFinishEvent;
  platform::Event<float> ChampionshipTickEvent;
};

class IChampionshipScoresSystem {
 public:
  virtual ~IChampionshipScoresSystem() = default;
  platform::Event<const ChampionshipFishStats&> FishStatsChangedEvent;
  virtual void UpdateBotsScores(const std::vector<BotScoreLookup>& scoresLookups) = 0;
  virtual void UpdateBotScore(BotScoreLookup scoreLookup) = 0;
  virtual void UpdatePlayerFishesStats(const std::vector<ChampionshipFishStats>& fishesStats) = 0;
  virtual void UpdatePlayerFishStats(ChampionshipFishStats fishStats) = 0;
};

// Makes the bots of a championship record, one per bot record in order.
class IChampionshipBotFactory {
 public:
  virtual ~IChampionshipBotFactory() = default;
  virtual std::vector<std::shared_ptr<ChampionshipBotBase>> CreateBots(
      const std::vector<::Common::Protocol::Data::ChampionshipBotDTO>& championshipEventBots,
      const ::Common::Protocol::Data::ChampionshipEventDataDTO& championshipEventDto) const = 0;
};

class IChampionshipBotsSystem {
 public:
  virtual ~IChampionshipBotsSystem() = default;
  virtual void InitialiseBots(std::vector<std::shared_ptr<ChampionshipBotBase>> bots) = 0;
  virtual void UpdateBotsOnTimer(float time) = 0;
  virtual void UpdateBotsOnPlayerScore(int32_t playerScore, float time) = 0;
};

class IChampionshipFinishSystem {
 public:
  virtual ~IChampionshipFinishSystem() = default;
  virtual void SetChampionshipFinishTime(platform::DateTime finishTime) = 0;
  // Tells the server that the current championship is complete.
  virtual platform::async::Task<void> FinishChampionship() = 0;
  virtual void RemoveCompletedChampionship() = 0;
};

class IChampionshipRewardsSystem {
 public:
  virtual ~IChampionshipRewardsSystem() = default;
  platform::Event<> ChampionshipRewardsClaimed;
  virtual void SetAvailableReward(const ::Common::Base::Types::Structs::ChampionshipIdPlace& championshipIdPlace, int32_t userPoints) = 0;
  virtual void RemoveAvailableReward() = 0;
  virtual platform::async::Task<std::vector<ItemValue>> ReceiveRewardsAsync() = 0;
};

class IChampionshipPostProcessingSystem : public ISystemInitialisable {};

class IChampionshipNetworkHandler {
 public:
  virtual ~IChampionshipNetworkHandler() = default;
  virtual platform::async::Task<::Common::Protocol::Data::ChampionshipEventDataDTO> StartChampionshipAsync(uint8_t championshipEventId) = 0;
  virtual platform::async::Task<void> UpdateChampionshipBotsAsync(uint8_t championshipEventId, std::vector<BotScoreLookup> points) = 0;
  // The id is not sent: the request has no fields.
  virtual platform::async::Task<void> CompleteChampionshipAsync(uint8_t championshipEventId) = 0;
  virtual platform::async::Task<std::vector<ItemValue>> GetChampionshipRewardAsync(uint8_t championshipEventId) = 0;
#if ORV_DEVELOPER_TOOLS
  virtual platform::async::Task<void> CheatFinishChampionshipAsync(uint8_t championshipEventId) = 0;
  virtual platform::async::Task<void> CheatSetPlayerPointsAsync(uint8_t championshipEventId, int16_t fishId, int32_t points) = 0;
#endif
};

}  // namespace game::features::championship
