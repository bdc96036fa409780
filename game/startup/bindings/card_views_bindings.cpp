// The cards' data holders, card-view factories and pools, and the card
// views that fly.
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

namespace game::startup {

namespace di = platform::di;

namespace {

using LureCardPool = ui::BottomPivotCardPool<ui::LureCardView>;
using RodCardPool = ui::BottomPivotCardPool<ui::RodCardView>;
using CompactRodCardPool = ui::BaseCardPool<ui::RodCardCompactView>;

// Binds a pool whose new cards come from the view's factory. The two type arguments have to agree:
// TPool must be a pool of TView.
template <class TPool, class TView>
void BindCardPool(di::DiContainer& container) {
  // The factory is looked up when a card is needed, not while binding, so the pool depends on the
  // factory being bound by then and not on the order of the calls. Growth is by one: with three
  // cards out and none free, a fourth request creates a single card.
  container.BindMemoryPool<TPool>().ExpandByOneAtATime().FromMethod(
      [](di::DiContainer& c) { return c.Resolve<di::IFactory<TView>>()->Create(); });
}

}  // namespace

// Puts the card data, the view factories and the pools into one container. Nothing is resolved
// here, as each lookup sits in a lambda that runs later.
void CardsInstaller::InstallBindings() {
  auto& container = Container();
  bindings::BindCardData(container);
  bindings::BindCardViewFactories(container);
  BindCardPool<LureCardPool, ui::LureCardView>(container);
  BindCardPool<RodCardPool, ui::RodCardView>(container);
  // The compact card uses BaseCardPool, not BottomPivotCardPool, and it is neither offered as a
  // plain pool nor handed to the initializer below.
  BindCardPool<CompactRodCardPool, ui::RodCardCompactView>(container);
  // Readers that need no pivot reset take the same pools as plain pools.
  container.Bind<di::MemoryPool<ui::LureCardView>>().FromMethod([](di::InjectContext& c) { return c.Container->Resolve<LureCardPool>(); });
  // This only forwards to the pool bound above, seen through its base. A card taken through one
  // contract can go back through the other; a separate MemoryPool binding would split the free
  // cards into two stores.
  container.Bind<di::MemoryPool<ui::RodCardView>>().FromMethod([](di::InjectContext& c) { return c.Container->Resolve<RodCardPool>(); });
  // Built by hand because its first argument is the container itself, as a weak pointer.
  container.Bind<ui::CardsSystemInitializer>()
      .FromMethod([](di::InjectContext& context) {
        auto& c = *context.Container;
        // The container keeps this single object, so a strong pointer back to it would form a
        // cycle and neither would be freed. weak_from_this yields a usable pointer only while a
        // shared pointer owns the container.
        return std::make_shared<ui::CardsSystemInitializer>(c.weak_from_this(), c.Resolve<LureCardPool>(),
                                                            c.Resolve<RodCardPool>());
      })
      .AsSingle();
}

namespace bindings {

// CardsInstaller does not call this. The container it is given has to reach the lure and rod pools
// by the time FlyingCardKinds is first requested.
void BindFlyingCardKinds(di::DiContainer& container) {
  container.Bind<ui::FlyingCardKinds>()
      .FromMethod([](di::InjectContext& context) {
        // The kinds are registered before the object is returned, so readers get a complete table.
        auto kinds = std::make_shared<ui::FlyingCardKinds>();
        // The text is the name the kind is registered under. It does not follow the C++ type, so
        // renaming the class leaves it unchanged, and code that uses the name must spell it the
        // same way.
        kinds->Register<ui::LureCardView>("LureCardView", context.Container->Resolve<LureCardPool>());
        kinds->Register<ui::RodCardView>("RodCardView", context.Container->Resolve<RodCardPool>());
        // The compact card is registered without a pool, so no pool is resolved for it here, even
        // though CardsInstaller binds CompactRodCardPool.
        kinds->RegisterWithoutPool<ui::RodCardCompactView>("RodCardCompactView");
        return kinds;
      })
      .AsSingle();
}

}  // namespace bindings
}  // namespace game::startup
