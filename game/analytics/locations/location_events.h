#pragma once
// The area analytics of the application container: a move from one known
// area to another, and an area reward in a claimed star-progression step.
#include <cstdint>
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace platform::di {
class SignalBus;
}
namespace game::player_state {
class ILocationsData;
}
namespace game::services::analytics {
class ILocationChangedAnalyticModelFactory;
class ILocationUnlockedAnalyticEventFactory;
}  // namespace game::services::analytics
namespace game::services::collection_rewards {
class ICollectionRewardsModel;
}

namespace game::analytics {

// Builds each model through its factory and publishes it on the bus.
class LocationEventsModel final {
 public:
  using Dependencies =
      platform::di::Deps<platform::di::SignalBus, services::analytics::ILocationChangedAnalyticModelFactory,
                         services::analytics::ILocationUnlockedAnalyticEventFactory>;
  LocationEventsModel(std::shared_ptr<platform::di::SignalBus> signalBus,
                      std::shared_ptr<services::analytics::ILocationChangedAnalyticModelFactory> changedFactory,
                      std::shared_ptr<services::analytics::ILocationUnlockedAnalyticEventFactory> unlockedFactory);

  void FireLocationChanged(int16_t locationId, int16_t previousLocation);
  void FireLocationUnlockedEvent(int16_t unlockedLocation);

 private:
  std::shared_ptr<platform::di::SignalBus> _signalBus;
  std::shared_ptr<services::analytics::ILocationChangedAnalyticModelFactory> _changedFactory;
  std::shared_ptr<services::analytics::ILocationUnlockedAnalyticEventFactory> _unlockedFactory;
};

// The first area after start (none before it) is no move and sends nothing;
// of a step's area rewards only the first is reported.
class LocationEventsConfigurator final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<LocationEventsModel, player_state::ILocationsData,
                                          services::collection_rewards::ICollectionRewardsModel>;
  LocationEventsConfigurator(std::shared_ptr<LocationEventsModel> model,
                             std::shared_ptr<player_state::ILocationsData> locationsData,
                             std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewards);
  ~LocationEventsConfigurator() override { Dispose(); }
  LocationEventsConfigurator(const LocationEventsConfigurator&) = delete;
  LocationEventsConfigurator& operator=(const LocationEventsConfigurator&) = delete;

  void Dispose() override { _subscriptions.Dispose(); }

 private:
  void OnLocationChanged(int16_t location);

  std::shared_ptr<LocationEventsModel> _model;
  std::shared_ptr<player_state::ILocationsData> _locationsData;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> _collectionRewards;
  platform::CompositeDisposable _subscriptions;
};

// The two factories through their interfaces, the configurator (made at
// once) and the model; then the two models' signals on the bus.
class LocationEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::analytics
