/*
 * Wires up the cards feature: settings read from files, the boosters, the rod and lure systems,
 * and the mechanics a scene adds. BindCardsSettings does its reading immediately, so the files
 * must be in place when it is called. BindCards then registers the services and installs
 * CardsInstaller, which brings the card data, view factories and pools into the same container.
 * BindCardsScene is a separate step, because what it binds depends on interface objects that come
 * with a scene.
 */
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
#include "game/features/cards_menu/rods/rod_parts_visual_settings.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/networking/api_protocol.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/game_session_system.h"
#include "game/networking/global_config.h"
#include "game/networking/local_preferences.h"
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

namespace game::startup {

namespace di = platform::di;
namespace fc = game::features::cards;
namespace da = game::services::dynamic_assets;
namespace ps = game::player_state;
using bindings::AssetAddress;

namespace bindings {

// Each Load call is an argument to FromInstance, so it runs during binding and not at first use.
// Each file sits in the Cards folder of the resources, under the FileName of its own class.
void BindCardsSettings(di::DiContainer& container) {
  // An unreadable file fails the installer, naming it.
  container.BindInterfacesAndSelfTo<fc::CardsSettings>().FromInstance(
      fc::CardsSettings::Load(platform::engine::ApplicationPaths::resourcesPath() / "Cards" / fc::CardsSettings::FileName));
  // The visual settings and the boosters settings are bound by class only, while CardsSettings can
  // also be requested through its interfaces.
  container.Bind<features::cards_menu::RodPartsVisualSettings>().FromInstance(features::cards_menu::RodPartsVisualSettings::Load(
      platform::engine::ApplicationPaths::resourcesPath() / "Cards" / features::cards_menu::RodPartsVisualSettings::FileName));
  container.Bind<fc::BoostersSettings>().FromInstance(
      fc::BoostersSettings::Load(platform::engine::ApplicationPaths::resourcesPath() / "Cards" / fc::BoostersSettings::FileName));
}

// The order of the lines carries little weight, since they record bindings without resolving them.
// What matters is that all of them are in place before the container is built.
void BindCards(di::DiContainer& container) {
  // The boosters' state lives in its own sub-container with its server
  // calls; the round reads the effects through the rods' boosters service.
  container.Bind<fc::BoostersService>().FromSubContainerResolve().ByInstaller<fc::BoostersServicesInstaller>().AsCached();
  // BoostersService is bound above by class only, so its interface needs this forward. Binding the
  // interface to a sub-container of its own would create a second boosters state, and changes made
  // through one would not show in the other.
  container.Bind<ps::IBoostersService>()
      .FromMethod([](di::InjectContext& context) {
        // The cast only changes the pointer's type. Both pointers share ownership of the one
        // service.
        return std::static_pointer_cast<ps::IBoostersService>(context.Container->Resolve<fc::BoostersService>());
      })
      .AsCached();
  // Readers may ask for this service by class or by interface; the two bindings that follow expose
  // interfaces alone, so their classes cannot be resolved directly.
  container.BindInterfacesAndSelfTo<fc::RodsBoostersService>().AsSingle();
  container.BindInterfacesTo<fc::LureInformationBoosters>().AsSingle();
  container.BindInterfacesTo<fc::RodsNetworkHandler>().AsSingle();
  container.Bind<da::RodCardSpriteLoadDataProvider>().AsSingle();
  container.Bind<da::ShopSpriteLoadDataProvider>().AsSingle();
  container.Bind<da::AreasSpriteLoadDataFactory>().AsSingle();
  container.Bind<da::LocationsSpriteLoadDataFactory>().AsSingle();
  // NonLazy starts the upgrade system with the container even if nobody requests it. The lure, rod
  // and red dot systems below are not marked so and are made when first needed.
  container.BindInterfacesAndSelfTo<fc::CardsUpgradeSystem>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<fc::LureCardsSystem>().AsSingle();
  container.BindInterfacesAndSelfTo<fc::RodCardsSystem>().AsSingle();
  container.BindInterfacesAndSelfTo<fc::RodCardsRedDotSystem>().AsSingle();
  // Installed into this same container, not a sub-container, so the systems above can take the
  // card data as ordinary dependencies. The upgrade system is created only when the container is
  // built, by which time these bindings exist.
  container.Install<CardsInstaller>();
}

// Kept out of BindCards so that the mechanics belong to a scene's container and are created as
// soon as that container is built.
void BindCardsScene(di::DiContainer& container) {
  // The booster panel and strip come from the scene's interface installers.
  container.BindInterfacesAndSelfTo<fc::BoostersSceneMechanics>().AsSingle().NonLazy();
}

}  // namespace bindings
}  // namespace game::startup
