#pragma once
// The local rotation: once the game has been entered, whenever the player
// has no championship, no unclaimed result and no start under way, the next
// configured event (ascending ids, each once, no wrap-around) is triggered.
// The position reached is kept in the local preferences.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/features/championship/championship_records.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::startup {
class AppEventsData;
}
namespace game::networking {
class LocalPreferences;
}
namespace game::services::balancing {
class IChampionshipBalancingProvider;
}

namespace game::features::championship {

class ChampionshipData;

class ChampionshipLocalTriggerSystem final : public IChampionshipLocalTriggerSystem,
                                             public platform::IDisposable,
                                             public std::enable_shared_from_this<ChampionshipLocalTriggerSystem> {
 public:
  using Dependencies = platform::di::Deps<startup::AppEventsData, ChampionshipData, IChampionshipRewardsSystem,
                                          services::balancing::IChampionshipBalancingProvider, networking::LocalPreferences>;
  using Interfaces = platform::di::Contracts<IChampionshipLocalTriggerSystem, ISystemInitialisable, platform::IDisposable>;

  static constexpr std::string_view ForcedEventStorageKey = "ForcedChampionshipEvent";

  ChampionshipLocalTriggerSystem(std::shared_ptr<startup::AppEventsData> appEvents, std::shared_ptr<ChampionshipData> championshipData,
                                 std::shared_ptr<IChampionshipRewardsSystem> rewardsSystem,
                                 std::shared_ptr<services::balancing::IChampionshipBalancingProvider> championshipBalancing,
                                 std::shared_ptr<networking::LocalPreferences> preferences);
  ~ChampionshipLocalTriggerSystem() override { Dispose(); }

  void Initialise() override;
  void Dispose() override;

  // A position in the sorted event list, not an event id; saved at once.
  void SetForcedEvent(int32_t forcedEventIdx);
  void TriggerChampionship(uint8_t eventId) { ChampionshipTriggeredEvent.Invoke(eventId); }

 private:
  void GameEnteredHandler();
  void ChampionshipStatusChanged(ChampionshipStatus status);
  void ReevaluateOnRewardClaimed();

  const std::shared_ptr<startup::AppEventsData> _appEvents;
  const std::shared_ptr<ChampionshipData> _championshipData;
  const std::shared_ptr<IChampionshipRewardsSystem> _rewardsSystem;
  const std::shared_ptr<services::balancing::IChampionshipBalancingProvider> _championshipBalancing;
  const std::shared_ptr<networking::LocalPreferences> _preferences;
  std::vector<uint8_t> _localEvents;
  platform::CompositeDisposable _subscriptions;
  bool _disposed = false;
};

}  // namespace game::features::championship
