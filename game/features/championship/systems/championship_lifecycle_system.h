#pragma once
// Starts championships that a push data message or the local rotation names:
// the message's thread tests and takes the start flag, the main thread asks
// the server to create the championship and starts it from the reply. While
// one start is under way, further messages are dropped, not queued.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/features/championship/systems/championship_system_faces.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::services::app_services {
class IPushMessaging;
}

namespace game::features::championship {

class ChampionshipData;

class ChampionshipLifecycleSystem final : public IChampionshipLifecycleSystem,
                                          public platform::IDisposable,
                                          public std::enable_shared_from_this<ChampionshipLifecycleSystem> {
 public:
  using Dependencies = platform::di::Deps<IChampionshipStartSystem, IChampionshipLocalTriggerSystem, services::app_services::IPushMessaging,
                                          IChampionshipNetworkHandler, ChampionshipData>;
  using Interfaces = platform::di::Contracts<IChampionshipLifecycleSystem, ISystemInitialisable, platform::IDisposable>;

  static constexpr std::string_view ChampionshipEventArg = "ChampionshipEventID";

  ChampionshipLifecycleSystem(std::shared_ptr<IChampionshipStartSystem> startSystem,
                              std::shared_ptr<IChampionshipLocalTriggerSystem> localTrigger,
                              std::shared_ptr<services::app_services::IPushMessaging> pushMessaging,
                              std::shared_ptr<IChampionshipNetworkHandler> networkHandler, std::shared_ptr<ChampionshipData> championshipData);
  ~ChampionshipLifecycleSystem() override { Dispose(); }

  void Initialise() override;
  platform::async::Task<void> StartNewChampionshipAsync(uint8_t championshipEventId) override;
  void Dispose() override;


 private:
  // Any thread.
  void DataMessageReceivedHandler(const std::map<std::string, std::string>& data);
  void OnChampionshipTriggeredLocally(uint8_t eventId);
  static platform::async::Task<void> HandleChampionshipEventRequest(std::shared_ptr<ChampionshipLifecycleSystem> self, uint8_t eventId);

  const std::shared_ptr<IChampionshipStartSystem> _startSystem;
  const std::shared_ptr<IChampionshipLocalTriggerSystem> _localTrigger;
  const std::shared_ptr<services::app_services::IPushMessaging> _pushMessaging;
  const std::shared_ptr<IChampionshipNetworkHandler> _networkHandler;
  const std::shared_ptr<ChampionshipData> _championshipData;
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::features::championship
