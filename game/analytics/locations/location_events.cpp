/*
 * Turns area changes and claimed step rewards into signals on the bus. The configurator subscribes
 * to both sources in its constructor, filters what it hears and hands plain area ids to the model,
 * which has a factory build the payload and then fires it. The installer binds these pieces and
 * declares both signal types.
 */
#include "game/analytics/locations/location_events.h"

#include <utility>
#include <vector>

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/location_event_models.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/signal_bus.h"
#include "shared_model/enums/item_type.h"

namespace game::analytics {

namespace an = services::analytics;

LocationEventsModel::LocationEventsModel(std::shared_ptr<platform::di::SignalBus> signalBus,
                                         std::shared_ptr<an::ILocationChangedAnalyticModelFactory> changedFactory,
                                         std::shared_ptr<an::ILocationUnlockedAnalyticEventFactory> unlockedFactory)
    : _signalBus(std::move(signalBus)),
      _changedFactory(std::move(changedFactory)),
      _unlockedFactory(std::move(unlockedFactory)) {}

void LocationEventsModel::FireLocationChanged(int16_t locationId, int16_t previousLocation) {
  _signalBus->Fire<an::LocationChangedAnalyticModel>(*_changedFactory->Create(locationId, previousLocation));
}

void LocationEventsModel::FireLocationUnlockedEvent(int16_t unlockedLocation) {
  _signalBus->Fire<an::LocationUnlockedAnalyticModel>(*_unlockedFactory->Create(unlockedLocation));
}

LocationEventsConfigurator::LocationEventsConfigurator(
    std::shared_ptr<LocationEventsModel> model, std::shared_ptr<player_state::ILocationsData> locationsData,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewards)
    : _model(std::move(model)),
      _locationsData(std::move(locationsData)),
      _collectionRewards(std::move(collectionRewards)) {
  // The handlers capture this without owning it, so they must be removed before the object goes;
  // the destructor does so through Dispose.
  _subscriptions.Add(
      _locationsData->CurrentLocation().Subscribe([this](int16_t location) { OnLocationChanged(location); }));
  _subscriptions.Add(_collectionRewards->OnStepRewardClaimed().Add(
      [this](int32_t /*stepId*/, const std::vector<::Common::Base::Types::Structs::ItemValue>& rewards) {
        for (const auto& reward : rewards) {
          // With rewards in the order coins, area 4, area 7, the loop skips the coins, fires for 4
          // and returns. A list without an area reward, or an empty one, fires nothing.
          if (reward.Type != ::Common::Base::Types::Enums::ItemType::LocationReward) continue;
          _model->FireLocationUnlockedEvent(reward.Id);
          return;
        }
      }));
}

void LocationEventsConfigurator::OnLocationChanged(int16_t location) {
  // The locations data writes the previous area just before the current one.
  const int16_t previous = _locationsData->PreviousLocation();
  // Zero on either side suppresses the event: a move from 3 to 5 fires (5, 3), new area first,
  // while 0 to 3 and 3 to 0 fire nothing.
  if (location != 0 && previous != 0) _model->FireLocationChanged(location, previous);
}

void LocationEventsInstaller::InstallBindings() {
  using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;
  auto& container = Container();
  container.BindInterfacesTo<an::LocationChangedAnalyticModelFactory>().AsSingle();
  container.BindInterfacesTo<an::LocationUnlockedAnalyticModelFactory>().AsSingle();
  // The constructor does the subscribing and no code here requests the configurator, so without
  // NonLazy the events could go unheard.
  Ext::BindSelfWithIDisposable<LocationEventsConfigurator>(container).AsSingle().NonLazy();
  container.Bind<LocationEventsModel>().AsSingle();
  // Resolved while installing, so the bus must already be available to this container when the
  // installer runs.
  auto bus = container.Resolve<platform::di::SignalBus>();
  // Each type the model fires is declared here; a new signal in the model needs its own
  // declaration.
  bus->DeclareSignal<an::LocationChangedAnalyticModel>();
  bus->DeclareSignal<an::LocationUnlockedAnalyticModel>();
}

}  // namespace game::analytics
