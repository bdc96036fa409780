/*
 * Registers the collection analytics chain as single instances, then declares the signals of the
 * two reward models. Records run from CollectionEvents through the model and the holder to the
 * listener.
 */
#include "game/analytics/collections/collection_events_installer.h"

#include "game/analytics/collections/collection_events.h"
#include "game/analytics/collections/collection_events_data.h"
#include "game/analytics/collections/collection_events_listener.h"
#include "game/features/collections/fish_collections_data.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/ui/view_entries.h"
#include "platform/di/signal_bus.h"

namespace game::analytics::collections {

void CollectionEventsInstaller::InstallBindings() {
  auto& container = Container();
  // Bound both ways because the listener asks for the interface and the model for the class. With
  // two instances, records would be raised where nobody listens.
  container.BindInterfacesAndSelfTo<CollectionEventsData>().AsSingle();
  // None of the bindings here depends on the listener, so it has to be created without being asked
  // for.
  container.BindInterfacesAndSelfTo<CollectionEventsListener>().AsSingle().NonLazy();
  container.Bind<CollectionFishRewardClaimAnalyticModel::Factory>().AsSingle();
  container.Bind<CollectionRewardAnalyticModel::Factory>().AsSingle();
  container.BindInterfacesTo<CollectionFishRewardClaimAnalyticsModelFactory>().AsSingle();
  container.BindInterfacesTo<CollectionRewardAnalyticsModelFactory>().AsSingle();
  container.Bind<CollectionEventsModel>().AsSingle();
  // Also created eagerly: its constructor makes the subscriptions.
  container.BindInterfacesAndSelfTo<CollectionEvents>().AsSingle().NonLazy();

  // The signal bus must already be bound in the container or a parent when this runs.
  auto bus = container.Resolve<platform::di::SignalBus>();
  bus->DeclareSignal<CollectionRewardAnalyticModel>();
  bus->DeclareSignal<CollectionFishRewardClaimAnalyticModel>();
}

}  // namespace game::analytics::collections
