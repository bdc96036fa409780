// The cards' data: the rod and lure cards with their live views, and the
// factories of their records.
#include "game/startup/bindings/cards_bindings.h"

#include <string_view>

#include "game/features/cards/boosters/boosters_scene_mechanics.h"
#include "game/features/cards/boosters/boosters_services_installer.h"
#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/cards/boosters/lure_information_boosters.h"
#include "game/features/cards/cards_settings.h"
#include "game/features/cards/cards_upgrade_system.h"
#include "game/features/cards/lure_card_data_factory.h"
#include "game/features/cards/lure_card_sets.h"
#include "game/features/cards/lure_cards_system.h"
#include "game/features/cards/rod_card_data_factory.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rod_cards_red_dot_system.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/cards/rods/rods_network_handler.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/game_session_system.h"
#include "game/networking/global_config.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/inventory_trackers.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/startup/bindings/asset_address.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/state_machine/fishing_model.h"
#include "game/ui/cards/card_view_factories.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/factory.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/application_paths.h"
#include "platform/system/exceptions.h"

namespace game::startup::bindings {

namespace fc = game::features::cards;

// CardsInstaller calls this before it binds the view factories and pools. The holders are NonLazy,
// so they are made when the container is built and not by whichever reader happens to ask first.
// AsSingle matters just as much: the system that fills a holder and the views that read it must
// get the same object, or the readers would look at an empty copy.
void BindCardData(platform::di::DiContainer& container) {
  // The rod cards and their live views; the rods system fills them at the
  // fetch. The upgradeable rods end their subscriptions with themselves.
  container.BindInterfacesAndSelfTo<fc::RodCardsData>().AsSingle().NonLazy();
  // This view is a type of its own, not a second binding of RodCardsData, so a reader picks the
  // set it wants by the type it asks for. The same holds for the equipped and best sets below.
  container.BindInterfacesAndSelfTo<fc::LocationRodCardsData>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<fc::EquippedRodCardsData>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<fc::BestRodCardsData>().AsSingle().NonLazy();
  // Bound under its class alone, so any interface it has is not registered and the container
  // cannot find it that way. That suits an object that ends its own subscriptions when it is
  // destroyed.
  container.Bind<fc::UpgradeableRodsData>().AsSingle().NonLazy();
  // The lure cards and their live views; the system fills them at the fetch.
  container.BindInterfacesAndSelfTo<fc::LureCardsData>().AsSingle().NonLazy();
  // The lure side mirrors the rod side with separate types, so filling one kind of card leaves the
  // other kind's holders alone.
  container.BindInterfacesAndSelfTo<fc::LocationLureCardsData>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<fc::EquippedLureCardsData>().AsSingle().NonLazy();
  // Unlike UpgradeableRodsData, this set is also registered under its interfaces. Readers may
  // therefore depend on either the class or an interface, and narrowing the binding to the class
  // would leave the latter unresolved.
  container.BindInterfacesAndSelfTo<fc::UpgradeableLocationLureCardsData>().AsSingle().NonLazy();
  // Also under their base, for the views that only make cards.
  container.Bind<fc::RodCardDataFactory, fc::AbstractCardDataFactory<player_state::RodCardData>>().To<fc::RodCardDataFactory>().AsSingle();
  // Two contracts in one statement lead to one factory: a request for
  // AbstractCardDataFactory<LureCardData> returns the same LureCardDataFactory as a request by
  // class. Split into two bindings, the contracts would no longer be tied to a shared instance.
  container.Bind<fc::LureCardDataFactory, fc::AbstractCardDataFactory<player_state::LureCardData>>()
      .To<fc::LureCardDataFactory>()
      .AsSingle();
}

}  // namespace game::startup::bindings
