// The card views' factories, each loading its template by address.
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
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/factory.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/application_paths.h"
#include "platform/system/exceptions.h"

namespace game::startup::bindings {

namespace di = platform::di;

namespace {

// A card view's factory loading its template by address.
template <class TView>
void BindLoadedCardFactory(di::DiContainer& container, std::string_view name) {
  // One object answers two contracts: callers create cards through IFactory<TView>, and start-up
  // finds it among the IAsyncInitializeFactory bindings to wait for its template. AsSingle allows
  // one BaseCardFactory for each view type, so a view with several templates needs the overload
  // with an id. AssetAddress builds a string of its own, so the name need not outlive the call.
  container.Bind<di::IFactory<TView>, ui::IAsyncInitializeFactory>()
      .template To<ui::BaseCardFactory<TView>>()
      .AsSingle()
      .WithArguments(AssetAddress(name))
      .NonLazy();
}

// One factory per id; the start-up step waits for each as for the others.
template <class TView>
void BindLoadedCardFactory(di::DiContainer& container, std::string_view name, const std::string& id) {
  // Factories of one view type share the same concrete class, so AsCached gives each binding its
  // own instance and the id tells them apart. Readers have to pass the same id to reach one.
  container.Bind<di::IFactory<TView>>()
      .template To<ui::BaseCardFactory<TView>>()
      .AsCached()
      .WithId(id)
      .WithArguments(AssetAddress(name))
      .NonLazy();
  // This contract carries no id, so start-up finds these factories together with the ones bound by
  // the other overload. The id is copied into the lambda, which runs after this call has returned.
  container.Bind<ui::IAsyncInitializeFactory>()
      .FromMethod([id](di::InjectContext& context) {
        // The cast goes sideways between two interfaces of one object, which needs the dynamic
        // form. It would give null for an object without the second interface; BaseCardFactory has
        // it, as the first overload's binding shows. Resolving by id returns the cached factory,
        // so start-up waits for the very object that callers will use.
        return std::dynamic_pointer_cast<ui::IAsyncInitializeFactory>(context.Container->Resolve<di::IFactory<TView>>(id));
      })
      .AsCached();
}

}  // namespace

// The pools that CardsInstaller binds next create their cards through the lure, rod and compact
// rod factories registered here.
void BindCardViewFactories(di::DiContainer& container) {
  // This factory is a class of its own and not a BaseCardFactory, so it is bound directly, under
  // its interfaces only, and still takes its template address as an argument.
  container.BindInterfacesTo<ui::LevelUpRewardCardIFactory>().AsSingle().WithArguments(AssetAddress("LevelUpRewardCard")).NonLazy();
  BindLoadedCardFactory<ui::LureCardView>(container, "LureCard");
  BindLoadedCardFactory<ui::RodCardView>(container, "RodCard");
  // The template name is written out and not derived from the type: RodCardCompactView loads
  // "CompactRodCard.prefab".
  BindLoadedCardFactory<ui::RodCardCompactView>(container, "CompactRodCard");
  BindLoadedCardFactory<ui::SimpleCardController>(container, "SimpleCard");
  BindLoadedCardFactory<ui::BoosterCardController>(container, "BoosterCard");
  BindLoadedCardFactory<ui::RodPartCardController>(container, "RodPartCard");
  // Both currencies share CurrencyCardController and differ only in template and id. This call
  // gives a factory for "SoftCurrencyCard.prefab" under the id "SoftCurrency"; the next gives one
  // for "HardCurrencyCard.prefab" under "HardCurrency".
  BindLoadedCardFactory<ui::CurrencyCardController>(container, "SoftCurrencyCard", "SoftCurrency");
  BindLoadedCardFactory<ui::CurrencyCardController>(container, "HardCurrencyCard", "HardCurrency");
}

}  // namespace game::startup::bindings
